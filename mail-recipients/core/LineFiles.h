#pragma once
// The two line files beside the program: "Adressen.INI" with three lines per recipient and
// "Skripts.INI" with four lines per client, Windows-1252, every line ended by CR LF. The notes
// are kept on one line with the toolbox's line-break coding.
#include "mail-recipients/core/ListItems.h"

#include <string>
#include <string_view>
#include <vector>

namespace brevix {

inline constexpr const wchar_t* kRecipientFile = L"Adressen.INI";
inline constexpr const wchar_t* kClientFile = L"Skripts.INI";
inline constexpr const wchar_t* kOptionsFile = L"Optionen.Ini";
// The earlier file, kept when a file that could not be read to its end is replaced.
inline constexpr const wchar_t* kRecipientBackup = L"Adressen.BAK";
inline constexpr const wchar_t* kClientBackup = L"Skripts.BAK";

// The lines of a text: a line ends at CR LF, at CR or at a lone LF; a last line without a
// break counts too.
std::vector<std::wstring> SplitLines(std::wstring_view text);

// Records as they stand in the file (values untrimmed, notes decoded); a last record of
// fewer lines is left out. Separator characters and NUL in a value are dropped.
std::vector<Recipient> ParseRecipients(std::string_view bytes);
std::vector<Client> ParseClients(std::string_view bytes);

std::string FormatRecipients(const std::vector<Recipient>& records);
std::string FormatClients(const std::vector<Client>& records);

}  // namespace brevix
