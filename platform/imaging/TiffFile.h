#pragma once
// Multi-page TIFF files read and written through the platform's imaging codecs (WIC).
// Bilevel pages are stored with CCITT group 4 compression. Every change writes a new file
// beside the old one and then replaces it, so a failure leaves the old file whole.
// All functions raise ImagingError on failure; pages count from 1.
#include "platform/imaging/ImagePage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::TiffFile {

// The number of pages; 0 when the file does not exist.
int PageCount(const std::wstring& path);
ImagePage ReadPage(const std::wstring& path, int page);
// The file opened once to read several of its pages one after another (the thumbnails). It
// holds the file while it lives: keep one for a single pass, never across a change of the file.
class PageReader {
public:
    explicit PageReader(const std::wstring& path);
    ~PageReader();
    int Count() const;
    ImagePage Read(int page) const;

private:
    struct Open;
    std::unique_ptr<Open> open_;
};
// What the bytes of each page come to, the file looked at once: a page with the same stamp at
// two looks was not changed in between (pages added behind it keep theirs). Cheap beside
// decoding a page; a page that cannot be looked at this way has none.
class PageStamps {
public:
    explicit PageStamps(const std::wstring& path);
    ~PageStamps();
    std::optional<std::uint64_t> Of(int page) const;

private:
    struct Open;
    std::unique_ptr<Open> open_;
};
// Writes a file that holds only this page (a file already there is replaced).
void WriteSinglePage(const std::wstring& path, const ImagePage& page);
// Adds the page behind the last one (creates the file when it does not exist); the number of
// the page added.
int AppendPage(const std::wstring& path, const ImagePage& page);
// Puts the page in place of the given one; a page number behind the last appends.
void ReplacePage(const std::wstring& path, int page, const ImagePage& replacement);
// Removes count pages from the given page on; removing every page removes the file.
void DeletePages(const std::wstring& path, int page, int count);
// Copies every page of one file into another.
void CopyPages(const std::wstring& from, const std::wstring& to);

}  // namespace platform::TiffFile
