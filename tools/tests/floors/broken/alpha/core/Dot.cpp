#include "./Rule.h"
