#pragma once
// The monitor's settings in the per-user store, section "Kondra98", all values as text.
#include <string>

namespace kondra {

inline constexpr const wchar_t* kSettingsSection = L"Kondra98";

// The ranges of the options window's sliders.
inline constexpr int kMinInterval = 1, kMaxInterval = 60;
inline constexpr int kMinLimit = 1, kMaxLimit = 50;

struct Settings {
    int timerInterval = 10;         // seconds between two passes
    float memoryLimit = 10;         // MByte
    int alarmSoundEnabled = 1;      // 0 or 1
    std::wstring driveList = L"C";  // the letters A to Z, each once, in the order stored
    bool doneBefore = false;        // the options were confirmed once
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::wstring Get(const std::wstring& key, const std::wstring& fallback) = 0;
    virtual void Save(const std::wstring& key, const std::wstring& value) = 0;
};

// Absent or unreadable values take their defaults; numbers outside the sliders' ranges are
// pulled into them; the drive list keeps only the letters A to Z, each once.
Settings ReadSettings(SettingsStore& store);

// What the options window holds when it is confirmed.
struct OptionsChoice {
    int memLimitSlider;
    int timerIntervalSlider;
    int alarmSoundCheck;
    std::wstring driveList;
};
void WriteSettings(SettingsStore& store, const OptionsChoice& choice);

// Which free-space function the start-up probe found, kept for the user to see.
void SaveProbeResult(SettingsStore& store, bool extendedFunction);

// The upper-cased letters A to Z of a stored drive list, each once, in their order.
std::wstring CleanDriveList(const std::wstring& stored);

}  // namespace kondra
