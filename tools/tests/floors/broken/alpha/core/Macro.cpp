#define NAMES "alpha/shell/Names.h"
#include NAMES
