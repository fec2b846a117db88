#pragma once
struct Page {
    int width = 0;
};
