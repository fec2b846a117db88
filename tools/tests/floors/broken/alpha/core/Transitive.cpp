// A shell header, through a core header.
#include "alpha/core/Indirect.h"
