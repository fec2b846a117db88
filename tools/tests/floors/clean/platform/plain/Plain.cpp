#include "platform/plain/Plain.h"

int PlainWidth(const Page& page) { return page.width; }
