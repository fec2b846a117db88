#pragma once
// The program's own texts.
#include "toolbox/core/AboutText.h"

#include <string>

namespace telvix {

inline constexpr wchar_t kTitle[] = L"Telvix III";
inline constexpr wchar_t kAboutText[] = L"Programmierhilfe f\u00fcr Telefonanlagen via Modem.";
inline constexpr toolbox::ProgramAbout kAbout{kTitle, kAboutText, L"1996 - 1998"};

inline constexpr wchar_t kPortProblem[] = L"Schnittstellen-Problem!";
inline constexpr wchar_t kModemReset[] = L"Modem-Reset";
inline constexpr wchar_t kModemInit[] = L"Modem-Initialisierung";
inline constexpr wchar_t kRunning[] = L"Programmierung l\u00e4uft ...";
inline constexpr wchar_t kDone[] = L"Fertig! Das Programm wurde komplett abgeschickt.";
inline constexpr wchar_t kFinished[] = L"Programmierung beendet";
inline constexpr wchar_t kModemErrorStatus[] = L"Das Modem hat einen Fehler gemeldet!";
inline constexpr wchar_t kModemErrorMessage[] =
    L"Das Modem hat einen Befehl nicht verstandent - bitte Verbindung und Optionen  pr\u00fcfen.";
inline constexpr wchar_t kCommErrorStatus[] = L"Modem-Problem!";
inline constexpr wchar_t kCommErrorMessage[] = L"Das Modem reagiert nicht - ist es eingeschaltet?";
inline constexpr wchar_t kAbortStatus[] = L"Programmabbruch durch Anwender!";
inline constexpr wchar_t kAbortMessage[] = L"Das Skript wurde wunschgem\u00e4\u00df abgebrochen.";

inline constexpr wchar_t kNoPorts[] = L"Es sind keinerlei Com-Ports verf\u00fcgbar.\rDas Programm bricht daher ab.";
inline constexpr wchar_t kCheckPort[] = L"Bitte \u00fcberpr\u00fcfen Sie die Port-Einstellung.";
inline constexpr wchar_t kIniWriteFailed[] = L"Die Einstellungen konnten nicht gespeichert werden:\r";

inline constexpr wchar_t kStatusOptions[] = L"Bitte gew\u00fcnschte \u00c4nderungen vornehmen";
inline constexpr wchar_t kStatusEditor[] = L"Bitte Script bearbeiten oder abschicken";
inline constexpr wchar_t kHintProgram[] = L"Programm an die Telefonanlage schicken bzw. Programmierung abbrechen";
inline constexpr wchar_t kHintInfo[] = L"Programmanleitung und Zusatzinfos";
inline constexpr wchar_t kHintEnd[] = L"Programm beenden";
inline constexpr wchar_t kHintEditor[] = L"Editor f\u00fcr das aktuelle Telefonanlagen-Programm";
inline constexpr wchar_t kHintTabs[] = L"Auswahl der verschiedenen Skripts bzw. Zugang zu den Optionen";
inline constexpr wchar_t kHintStatus[] = L"Statuszeile";

inline constexpr wchar_t kProgram[] = L"&Programmieren";
inline constexpr wchar_t kAbort[] = L"&Abbrechen";
inline constexpr wchar_t kDebugRule[] = L"_________________________";

// The message for a command line that names no script (lines joined by CR).
std::wstring UnknownStartParameterMessage(const std::wstring& commandLine);

// Telvix.Ini is there but cannot be read (cause: why, one line): the program goes on with the
// defaults and leaves the file alone at its end.
std::wstring SettingsUnreadableMessage(const std::wstring& path, const std::wstring& cause);

// "Telvix III (AutoMode 7)"
std::wstring AutoModeCaption(int script);

// The status line shows a text behind one blank.
std::wstring StatusLineText(const std::wstring& text);
// The message when the run's port cannot be opened.
std::wstring PortMissingMessage(int port);
// The status line after an answer line of the modem, and that line in the debug window behind
// the time of day (hh:mm:ss).
std::wstring LastAnswerStatus(const std::wstring& line);
std::wstring DebugAnswerLine(const std::wstring& time, const std::wstring& line);
// The question before a changed script is stored, and the first line (ending in CR) of the
// message when it could not be stored.
std::wstring SaveQuestion(const std::wstring& scriptName);
std::wstring ScriptWriteFailed(const std::wstring& scriptName);
// The captions of the options page's slider frames: the separator-line length, and the speed
// in baud of a speed index.
std::wstring LineLenCaption(int lineLen);
std::wstring SpeedCaption(int speedIndex);

}  // namespace telvix
