#pragma once
// Records of a save (toolbox::SaveTogether) written by a test, whole as a save writes them: to
// show what a start makes of a record that is stale, forged or another program's.
#include <cstddef>
#include <string>
#include <string_view>

namespace toolbox::testing {

// A content as the record names it after "Neu=" or "Alt=": "<path>|<size>|<checksum>|<attributes>".
std::string RecordedContent(const std::string& path, std::string_view content, unsigned attributes);

// The record of these lines ("Datei=", "Neu=" and "Alt=" for each target, each ended by CR LF)
// with the first line before them and the end line that makes the record whole.
std::string WholeRecord(const std::string& lines, std::size_t targets);

}  // namespace toolbox::testing
