#include "free-space-monitor/core/IconArt.h"

#include "free-space-monitor/core/SpaceText.h"

namespace kondra {
namespace {

constexpr int kBarLeft = 2, kBarTop = 3, kBarRows = 10;  // the bar's 27 columns start at kBarLeft

void FillRect(IconCells& cells, int left, int top, int right, int bottom, Paint paint) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) cells[y][x] = paint;
}

void Frame(IconCells& cells, int left, int top, int right, int bottom) {
    for (int x = left; x <= right; ++x) cells[top][x] = cells[bottom][x] = Paint::Outline;
    for (int y = top; y <= bottom; ++y) cells[y][left] = cells[y][right] = Paint::Outline;
}

// A drive seen from the front: a grey box with a slot and a lamp.
void DrawDrive(IconCells& cells, int top, int bottom) {
    FillRect(cells, 1, top, 30, bottom, Paint::Body);
    FillRect(cells, 2, bottom - 1, 29, bottom - 1, Paint::Shade);
    Frame(cells, 1, top, 30, bottom);
    const int middle = (top + bottom) / 2;
    FillRect(cells, 5, middle, 20, middle, Paint::Shade);
    FillRect(cells, 24, middle - 1, 26, middle, Paint::Lamp);
}

void DrawLevel(IconCells& cells, int level) {
    Frame(cells, kBarLeft - 1, kBarTop - 1, kBarLeft + kFullLevel, kBarTop + kBarRows);
    for (int column = 0; column < kFullLevel; ++column)
        FillRect(cells, kBarLeft + column, kBarTop, kBarLeft + column, kBarTop + kBarRows - 1,
                 column < level ? Paint::Red : Paint::Green);
    DrawDrive(cells, 17, 29);
}

// A yellow triangle standing on the bottom rows with an exclamation mark.
void DrawAlarm(IconCells& cells) {
    constexpr int kApex = 2, kBase = 29;
    for (int y = kApex; y <= kBase; ++y) {
        const int half = 1 + (y - kApex) * 14 / (kBase - kApex);  // 1 at the apex, 15 at the base
        for (int x = 16 - half; x < 16 + half; ++x) {
            const bool edge = y >= kBase - 1 || x <= 16 - half + 1 || x >= 16 + half - 2;
            cells[y][x] = edge ? Paint::Outline : Paint::Yellow;
        }
    }
    FillRect(cells, 15, 11, 16, 21, Paint::Outline);
    FillRect(cells, 15, 24, 16, 25, Paint::Outline);
}

}  // namespace

IconCells DrawIconCells(int image) {
    IconCells cells{};
    if (image == kAlarmImage)
        DrawAlarm(cells);
    else if (image == kDriveImage)
        DrawDrive(cells, 9, 24);
    else
        DrawLevel(cells, image < 0 ? 0 : image > kFullLevel ? kFullLevel : image);
    return cells;
}

}  // namespace kondra
