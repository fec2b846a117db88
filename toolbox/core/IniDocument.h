#pragma once
// An INI file in the layout of the platform's private-profile functions, read and written by
// us so that values keep their blanks and may be of any length. A value in quotes is read as
// the platform reads it: without them.
#include <string>
#include <vector>

namespace toolbox {

class FileSystem;

class IniDocument {
public:
    IniDocument() = default;
    // The file's text (already decoded from Windows-1252); lines end in CR LF, LF or CR.
    explicit IniDocument(const std::wstring& text);

    // The value after the first "=" of the key's line; empty when missing. A value in one pair
    // of double or single quotes (blanks around them allowed) comes without them, others as they
    // stand. Sections and keys are found without regard to case, blanks around them ignored.
    std::wstring Get(const std::wstring& section, const std::wstring& key) const;
    // Replaces the key's value in place, or adds the key at the end of its section, or the
    // section (after a blank line) at the end of the file. A value that stands in quotes itself
    // is written in one more pair, so that it comes back whole. A value is one line: it is cut
    // at its first CR or LF, where the platform's profile read of it would stop (a text of
    // several lines is stored in the line-break coding, see LineBreaks.h).
    void Set(const std::wstring& section, const std::wstring& key, const std::wstring& text);
    // The whole text, lines ended by CR LF.
    std::wstring Text() const;

private:
    int FindSection(const std::wstring& section) const;  // line of its header, -1 when missing
    int SectionEnd(int header) const;                    // first line after the section
    int FindKey(int header, const std::wstring& key) const;

    std::vector<std::wstring> lines_;
};

// How the file was found. A missing file reads as an empty document and may be written anew. A
// file that is there but cannot be read (another program holds it, a folder has its name, access
// is denied) reads as empty too, but must never be written over: what it holds is not known.
enum class IniSource { Read, Missing, Unreadable };

struct LoadedIni {
    IniDocument ini;
    IniSource source = IniSource::Missing;
    unsigned long error = 0;  // why it could not be read, as the system numbers its errors

    bool Unreadable() const { return source == IniSource::Unreadable; }
};

// The file's text, decoded from Windows-1252.
LoadedIni ReadIniFile(FileSystem& files, const std::wstring& path);

}  // namespace toolbox
