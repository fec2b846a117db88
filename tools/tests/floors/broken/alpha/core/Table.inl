#include "alpha/shell/Names.h"
