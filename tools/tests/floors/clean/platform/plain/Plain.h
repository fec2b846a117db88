#pragma once
#include "platform/plain/Page.h"

int PlainWidth(const Page& page);
