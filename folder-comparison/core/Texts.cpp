#include "folder-comparison/core/Texts.h"

#include "folder-comparison/core/Comparison.h"

namespace sondrak {
namespace {

void AddLine(std::wstring& text, long count, const wchar_t* what) {
    if (count != 0) text += std::to_wstring(count) + what + L"\r";
}

}  // namespace

std::wstring SummaryText(const CompareResult& result) {
    const bool binary = result.mode == CompareMode::Binary;
    const CompareCounts& c = result.counts;
    const std::wstring rule(60, L'_');
    std::wstring text = binary ? L"Ergebnis des Bin\u00E4rvergleichs von " : L"Ergebnis des Versionsvergleichs von ";
    text += std::to_wstring(result.rows) + L" Dateien:\r" + rule + L"\r\r";
    const long same = binary ? c.identical : c.sameAge;
    if (static_cast<std::size_t>(same) == result.rows) {
        text += L"Beide Verzeichnisse sind vollkommen identisch!\r";
    } else if (binary) {
        AddLine(text, c.orphans, L" Dateien sind verwaist.");
        AddLine(text, c.differentLength, L" Dateien haben eine unterschiedliche L\u00E4nge.");
        AddLine(text, c.sameSizeNotIdentical, L" Dateien sind zwar gleich gro\u00DF, aber nicht identisch.");
        AddLine(text, c.identical, L" Dateien sind absolut identisch.");
    } else {
        AddLine(text, c.orphans, L" Dateien sind verwaist.");
        AddLine(text, c.differentAge, L" Dateien haben ein unterschiedliches Alter.");
        AddLine(text, c.sameAge, L" Dateien haben ein gleiches Alter.");
    }
    text += rule + L"\r\r";
    text += L"M\u00F6chten Sie die Vergleichsliste jetzt in die Zwischenablage kopieren?";
    return text;
}

std::wstring FileCountText(std::size_t rows) { return std::to_wstring(rows) + (rows == 1 ? L" Datei" : L" Dateien"); }

std::wstring CopyFailureDetail(const std::wstring& source, const std::wstring& target) {
    return L"Die Datei '" + source + L"'\rkonnte nicht nach '" + target + L"'\rkopiert werden.";
}

std::wstring DeleteFailureDetail(const std::wstring& path) {
    return L"Die Datei '" + path + L"'\rkonnte nicht gel\u00F6scht werden.";
}

std::wstring ChangedSinceComparisonCause(const std::wstring& path) {
    return L"Die Datei '" + path + L"'\rwurde nach dem Vergleich ge\u00E4ndert.";
}

std::wstring SyncFailureMessage(const std::wstring& detail, const std::wstring& cause) {
    return L"Abgleichsfehler:\r\r" + detail + L"\r\rBitte quittieren oder abbrechen\r\r" + cause;
}

std::wstring SpeedToolTip() {
    return L"Erh\u00F6ht die Performance von " + std::wstring(kTitle) + L" zu Lasten anderer Tasks.";
}

std::wstring AboutText() {
    return std::wstring(kTitle) +
           L" - ein Utility f\u00FCr Versions- und Bin\u00E4rvergleiche\r"
           L"ganzer Verzeichnisse f\u00FCr Windows 9x und NT 4.0";
}

}  // namespace sondrak
