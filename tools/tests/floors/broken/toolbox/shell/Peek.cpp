// The toolbox includes a program.
#include "alpha/core/Rule.h"

int Peek() { return Rule(); }
