#pragma once
// Recording stand-ins for the monitor's disks, tray icons and speaker.
#include "free-space-monitor/core/DiskSpace.h"
#include "free-space-monitor/core/TrayIcons.h"

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kondra::testing {

class FakeDisks : public DiskQuery {
public:
    std::map<int, std::optional<DiskSpace>> drives;  // absent: unreadable
    std::vector<int> asked;
    std::optional<DiskSpace> Measure(int drive) override {
        asked.push_back(drive);
        auto it = drives.find(drive);
        return it == drives.end() ? std::nullopt : it->second;
    }
};

struct IconCall {
    char what;  // 'A' add, 'M' modify, 'D' delete
    int id;
    int image;
    std::wstring tip;
    bool operator==(const IconCall&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const IconCall& c) {
    return out << c.what << " id " << c.id << " image " << c.image << " tip "
               << std::string(c.tip.begin(), c.tip.end());
}

class RecordingIcons : public TrayIcons {
public:
    std::vector<IconCall> calls;
    void AddIcon(int id, int image, const std::wstring& tip) override { calls.push_back({'A', id, image, tip}); }
    void ModifyIcon(int id, int image, const std::wstring& tip) override { calls.push_back({'M', id, image, tip}); }
    void DeleteIcon(int id) override { calls.push_back({'D', id, -1, L""}); }
    std::vector<IconCall> Take() { return std::exchange(calls, {}); }
};

class CountingSpeaker : public Speaker {
public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

}  // namespace kondra::testing
