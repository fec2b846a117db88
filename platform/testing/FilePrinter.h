#pragma once
// A PostScript printer of the test prefix that writes every print job into a file: the
// platform's PostScript driver with a minimal PPD, and a port that is a file path. The test
// reads the file to count pages.
#include <string>

namespace platform::testkit {

class FilePrinter {
public:
    // Adds (or points anew) the printer of that name at the output file.
    FilePrinter(const std::wstring& name, const std::wstring& outputFile);
    // Removes the printer again.
    ~FilePrinter();
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    const std::wstring& Name() const { return name_; }
    const std::wstring& OutputFile() const { return output_; }
    bool Installed() const { return installed_; }
    // Makes it the default printer of the prefix.
    bool MakeDefault() const;
    // The pages in the output file so far (its "%%Page:" comments); 0 when there is no file.
    int PagesPrinted() const;
    // Removes the output file (the port writes over an old file without shortening it).
    void ClearOutput() const;
    std::string Output() const;

private:
    std::wstring name_;
    std::wstring output_;
    bool installed_ = false;
};

// The number of "%%Page:" comments in a PostScript text.
int CountPostScriptPages(const std::string& postscript);

}  // namespace platform::testkit
