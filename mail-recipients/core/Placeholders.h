#pragma once
// Filling a recipient into a client's key script.
#include <string>

namespace brevix {

// Replaces every occurrence of `find` in `text`; the search goes on behind each inserted
// replacement, so a replacement that holds `find` cannot loop. With ignoreCase both texts
// are compared in upper case.
void ReplaceAll(std::wstring& text, const std::wstring& find, const std::wstring& replacement, bool ignoreCase);

// The script with "{Name}" and "{$}" replaced by the name and "{Adresse}" and "{@}" by the
// address (any letter case), both escaped for the key notation so they are typed as written.
std::wstring FillScript(const std::wstring& script, const std::wstring& name, const std::wstring& address);

}  // namespace brevix
