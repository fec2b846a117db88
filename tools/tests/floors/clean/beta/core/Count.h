#pragma once
int Count();
