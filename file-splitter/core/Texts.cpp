#include "file-splitter/core/Texts.h"

namespace trenzo {

std::wstring ReadError(const std::wstring& path) {
    return L"Die Datei '" + path + L"' konnte nicht gelesen werden.\rDer Kopiervorgang wird abgebrochen.";
}

std::wstring NoReadableFile(const std::wstring& path) {
    return L"Die Datei '" + path + L"' wurde nicht gefunden oder kann nicht gelesen werden.";
}

std::wstring EstimateCaption(const std::wstring& fileName, long long disks) {
    return L"Sie haben die Datei '" + fileName +
           L"' zur Sicherung mit Trenzo f\u00FCr Windows ausgew\u00E4hlt. Daf\u00FCr ben\u00F6tigen Sie etwa " +
           std::to_wstring(disks) + L" Disketten mit einer Kapazit\u00E4t von 1,44 MByte.";
}

}  // namespace trenzo
