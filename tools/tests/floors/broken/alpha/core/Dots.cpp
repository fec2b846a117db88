#include "../core/Rule.h"
#include "../shell/Names.h"
