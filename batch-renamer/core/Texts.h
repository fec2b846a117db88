#pragma once
// The user texts of Pilko.
#include <cstddef>
#include <string>

namespace pilko {

inline constexpr wchar_t kTitle[] = L"Pilko 1.3";
inline constexpr wchar_t kAboutYears[] = L"1996 - 1998";

inline constexpr wchar_t kRenameCaption[] = L"&Umtaufen!";
inline constexpr wchar_t kRunningText[] = L"Umbenennung läuft ...";
inline constexpr wchar_t kFillingList[] = L"Die Liste wird aufgefüllt ...";
inline constexpr wchar_t kMaskOk[] = L"Maske ist OK";

inline constexpr wchar_t kNamesNotUnique[] =
    L"Fehler: Die neuen Dateinamen sind nicht alle eindeutig - überprüfen Sie die Maske!";
inline constexpr wchar_t kNamesClashWithFiles[] =
    L"Fehler: Einige neue Namen überschneiden sich mit denen existierender Dateien!";
inline constexpr wchar_t kTypeOnlyNames[] = L"Fehler: Es gibt Namen, die nur aus einer Typenkennung bestehen!";
inline constexpr wchar_t kBlankNames[] =
    L"Fehler: Es gibt Namen, die nur aus Leerzeichen oder gar keinen Zeichen bestehen!";

inline constexpr const wchar_t* kCaseChoices[] = {L"beibehalten", L"alles groß", L"alles klein", L"anfangs groß"};
inline constexpr const wchar_t* kPadChoices[] = {L"keine", L"Null", L"Leerzeichen", L"Unterstrich"};

inline constexpr wchar_t kColumnOldName[] = L"Alter Name";
inline constexpr wchar_t kColumnNewName[] = L"Neuer Name";
inline constexpr wchar_t kColumnFolder[] = L"In Ordner";
inline constexpr wchar_t kColumnSize[] = L"Größe";
inline constexpr wchar_t kColumnType[] = L"Typ";
inline constexpr wchar_t kColumnModified[] = L"Letzte Änderung";

inline constexpr wchar_t kCountTip[] = L"Anzahl der Dateien in der Liste";
inline constexpr wchar_t kStatusTip[] = L"Programmstatus und Hinweise für den Anwender";

// "Fehler: " and the mask error's sentence (a MaskError code).
std::wstring MaskErrorText(int error);
// The hint once the names may be renamed.
std::wstring RenameHintText();
// "3 von 10 Dateien markiert".
std::wstring MarkedCountText(size_t marked, size_t count);
// The text of the error box (lines separated by CR alone), and after an empty line the cause
// when one is given.
std::wstring RenameFailureText(const std::wstring& oldPath, const std::wstring& newPath,
                               const std::wstring& cause = {});
std::wstring AboutText();

}  // namespace pilko
