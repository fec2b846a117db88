#pragma once
// The wall-clock time of a piece of work, for the benchmarks.
#include <algorithm>
#include <chrono>
#include <functional>

namespace toolbox {

// The seconds the run takes.
inline double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds of the fastest of several runs.
inline double BestSeconds(int runs, const std::function<void()>& run) {
    double best = Seconds(run);
    for (int i = 1; i < runs; ++i) best = std::min(best, Seconds(run));
    return best;
}

}  // namespace toolbox
