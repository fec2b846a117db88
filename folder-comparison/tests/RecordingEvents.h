#pragma once
#include "folder-comparison/core/RunEvents.h"

#include <vector>

namespace sondrak::fakes {

// Remembers what a run told its window.
struct RecordingEvents : RunEvents {
    bool faster = false;
    int handedOn = 0;
    std::vector<double> progress;
    std::vector<std::size_t> changed, removed;

    void SetProgress(double percent) override { progress.push_back(percent); }
    void HandEventsOn() override { ++handedOn; }
    bool Faster() const override { return faster; }
    void RowChanged(std::size_t row) override { changed.push_back(row); }
    void RowRemoved(std::size_t row) override { removed.push_back(row); }
};

}  // namespace sondrak::fakes
