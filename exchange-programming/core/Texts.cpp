#include "exchange-programming/core/Texts.h"

namespace telvix {

std::wstring UnknownStartParameterMessage(const std::wstring& commandLine) {
    return std::wstring(kTitle) + L" wurde mit dem unbekannten Startparameter\r'" + commandLine +
           L"' aufgerufen.\r\rF\u00fcr den AutoMode von Telvix sind aber nur die\rSkriptnummern von 1 bis 10 "
           L"zul\u00e4ssig oder die von \rIhnen vergebenen Skriptnamen.\r\rDer AutoMode wird daher abgebrochen und "
           L"das \rProgramm beendet.";
}

std::wstring SettingsUnreadableMessage(const std::wstring& path, const std::wstring& cause) {
    return L"Die Einstellungen in \"" + path + L"\" k\u00f6nnen nicht gelesen werden.\r" + cause + L"\r" + kTitle +
           L" arbeitet mit den Grundeinstellungen weiter. Die Einstellungen werden beim Beenden nicht gespeichert, "
           L"damit die Datei unver\u00e4ndert bleibt.";
}

std::wstring AutoModeCaption(int script) {
    return std::wstring(kTitle) + L" (AutoMode " + std::to_wstring(script) + L")";
}

}  // namespace telvix
