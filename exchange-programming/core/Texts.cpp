#include "exchange-programming/core/Texts.h"

#include "exchange-programming/core/Settings.h"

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

std::wstring StatusLineText(const std::wstring& text) { return L" " + text; }

std::wstring PortMissingMessage(int port) {
    return L"Com-Port " + std::to_wstring(port) + L" ist nicht verf\u00fcgbar.";
}

std::wstring LastAnswerStatus(const std::wstring& line) { return L"Letzte Modem-Antwort: \u00bb" + line + L"\u00ab"; }

std::wstring DebugAnswerLine(const std::wstring& time, const std::wstring& line) {
    return time + L": \u00bb" + line + L"\u00ab";
}

std::wstring SaveQuestion(const std::wstring& scriptName) {
    return L"M\u00f6chten Sie die \u00c4nderungen im Skript '" + scriptName + L"' sichern?";
}

std::wstring ScriptWriteFailed(const std::wstring& scriptName) {
    return L"Das Skript '" + scriptName + L"' konnte nicht gespeichert werden:\r";
}

std::wstring LineLenCaption(int lineLen) { return L"Linienl\u00e4nge: " + std::to_wstring(lineLen); }

std::wstring SpeedCaption(int speedIndex) { return L"Modem-Speed: " + std::to_wstring(kSpeeds.at(speedIndex)); }

}  // namespace telvix
