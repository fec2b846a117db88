int Extra() { return 1; }
