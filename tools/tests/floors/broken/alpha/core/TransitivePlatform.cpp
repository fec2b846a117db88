// A window header of the platform, through a core header.
#include "alpha/core/IndirectPlatform.h"
