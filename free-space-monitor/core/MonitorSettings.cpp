#include "free-space-monitor/core/MonitorSettings.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

namespace kondra {
namespace {

// A decimal number as the user or an older version may have stored it ("10", " 12.5", "7,5").
std::optional<double> ParseNumber(std::wstring text) {
    std::replace(text.begin(), text.end(), L',', L'.');
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    const double value = std::wcstod(begin, &end);
    if (end == begin || !std::isfinite(value)) return std::nullopt;
    while (*end == L' ') ++end;
    if (*end != L'\0') return std::nullopt;
    return value;
}

double NumberOr(SettingsStore& store, const wchar_t* key, double fallback, double min, double max) {
    const std::optional<double> value = ParseNumber(store.Get(key, L""));
    return value ? std::clamp(*value, min, max) : fallback;
}

int WholeNumberOr(SettingsStore& store, const wchar_t* key, int fallback, int min, int max) {
    return static_cast<int>(std::lrint(NumberOr(store, key, fallback, min, max)));
}

}  // namespace

std::wstring CleanDriveList(const std::wstring& stored) {
    std::wstring letters;
    for (wchar_t c : stored) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
        if (c >= L'A' && c <= L'Z' && letters.find(c) == std::wstring::npos) letters += c;
    }
    return letters;
}

Settings ReadSettings(SettingsStore& store) {
    Settings s;
    s.timerInterval = WholeNumberOr(store, L"TimerInterval", s.timerInterval, kMinInterval, kMaxInterval);
    s.memoryLimit = static_cast<float>(NumberOr(store, L"MemoryLimit", s.memoryLimit, kMinLimit, kMaxLimit));
    s.alarmSoundEnabled = WholeNumberOr(store, L"AlarmSoundEnabled", s.alarmSoundEnabled, 0, 1);
    s.driveList = CleanDriveList(store.Get(L"DriveList", s.driveList));
    s.doneBefore = NumberOr(store, L"DoneBefore", 0, -1e9, 1e9) != 0;
    return s;
}

void WriteSettings(SettingsStore& store, const OptionsChoice& choice) {
    store.Save(L"DoneBefore", L"1");
    store.Save(L"MemoryLimit", std::to_wstring(choice.memLimitSlider));
    store.Save(L"TimerInterval", std::to_wstring(choice.timerIntervalSlider));
    store.Save(L"AlarmSoundEnabled", std::to_wstring(choice.alarmSoundCheck));
    store.Save(L"DriveList", choice.driveList);
}

void SaveProbeResult(SettingsStore& store, bool extendedFunction) {
    store.Save(L"OSFat32Support", extendedFunction ? L"True" : L"False");
}

}  // namespace kondra
