// A shell file on the core's list.
int Wrong() { return 0; }
