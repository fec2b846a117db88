#pragma once
// The title of Ruvon and the texts of the export's message boxes.

namespace ruvon {

inline constexpr wchar_t kTitle[] = L"Ruvon V1.1";

extern const wchar_t* const kNoHotkey;
extern const wchar_t* const kNoPlaceholder;
extern const wchar_t* const kBackslashInEntry;
extern const wchar_t* const kNotShortName;
extern const wchar_t* const kInfNotCreatable;
extern const wchar_t* const kWrapperQuestion;
extern const wchar_t* const kCompanionMissing;
extern const wchar_t* const kCompanionNotCopied;
extern const wchar_t* const kInfNotWritten;

}  // namespace ruvon
