#pragma once
// The user texts of Ruvon: its title and about text, the export's message boxes and the help topics.
#include <string>

namespace ruvon {

inline constexpr wchar_t kTitle[] = L"Ruvon V1.1";
inline constexpr wchar_t kAboutText[] =
    L"Ein Programm zum Erstellen von Kontext-\rMen\u00FCerweiterungen f\u00FCr Windows 95";
inline constexpr wchar_t kAboutYears[] = L"1996, 1997";
// The save dialog of the INF script: its title and the name it offers.
inline constexpr wchar_t kSaveInfTitle[] = L"INF-Datei speichern";
inline constexpr wchar_t kSaveInfName[] = L"KurzName";

extern const wchar_t* const kNoHotkey;
extern const wchar_t* const kNoPlaceholder;
extern const wchar_t* const kBackslashInEntry;
extern const wchar_t* const kNotShortName;
// Followed by the file and the cause (toolbox::FileFailureText).
extern const wchar_t* const kInfNotCreatable;
extern const wchar_t* const kWrapperQuestion;
extern const wchar_t* const kCompanionMissing;
extern const wchar_t* const kCompanionNotCopied;
// Followed by the file and the cause, as kInfNotCreatable.
extern const wchar_t* const kInfNotWritten;

// A help topic's text (a HelpTopic) with its RTF markup; letters beyond ASCII are escaped when the
// document is built.
std::wstring HelpTopicBody(int topic);

}  // namespace ruvon
