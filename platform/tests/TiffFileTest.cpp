// Multi-page TIFF files through the platform's codecs: count, append, replace, delete, and
// the compression bilevel pages are stored with.
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/TiffFile.h"
#include "platform/testing/FullDisk.h"
#include "platform/testing/ImagingTestPages.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

using namespace platform;
using platform::testkit::FullDisk;
using platform::testkit::MarkedPage;
using platform::testkit::TempFolder;

namespace {

// The widths of all pages: each test page is marked by its width.
std::vector<int> Widths(const std::wstring& file) {
    std::vector<int> widths;
    for (int page = 1; page <= TiffFile::PageCount(file); ++page)
        widths.push_back(TiffFile::ReadPage(file, page).width);
    return widths;
}

// The Compression tag (259) of every page, read from the file's own bytes (little endian).
std::vector<int> Compressions(const std::wstring& file) {
    std::ifstream in(file.c_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto u16 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes.at(at)) |
                                     static_cast<unsigned char>(bytes.at(at + 1)) << 8);
    };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    std::vector<int> result;
    if (bytes.size() < 8 || bytes[0] != 'I') return result;
    for (size_t ifd = u32(4); ifd != 0 && result.size() < 1000; ifd = u32(ifd + 2 + 12 * u16(ifd))) {
        int compression = 1;
        for (unsigned i = 0; i < u16(ifd); ++i)
            if (u16(ifd + 2 + 12 * i) == 259) compression = static_cast<int>(u16(ifd + 2 + 12 * i + 8));
        result.push_back(compression);
    }
    return result;
}

}  // namespace

TEST(TiffFile, MissingFileHasNoPages) {
    TempFolder folder;
    EXPECT_EQ(TiffFile::PageCount(folder.Path() + L"fehlt.tif"), 0);
    EXPECT_THROW(TiffFile::ReadPage(folder.Path() + L"fehlt.tif", 1), ImagingError);
}

TEST(TiffFile, AppendReplaceDeleteKeepTheOtherPagesInOrder) {
    TempFolder folder;
    const std::wstring file = folder.Path() + L"seiten.tif";
    for (int width : {101, 102, 103}) TiffFile::AppendPage(file, MarkedPage(width));
    EXPECT_EQ(TiffFile::PageCount(file), 3);
    EXPECT_EQ(Widths(file), (std::vector<int>{101, 102, 103}));

    TiffFile::ReplacePage(file, 2, MarkedPage(120));
    EXPECT_EQ(Widths(file), (std::vector<int>{101, 120, 103}));
    TiffFile::ReplacePage(file, 9, MarkedPage(130));  // behind the last: appended
    EXPECT_EQ(Widths(file), (std::vector<int>{101, 120, 103, 130}));

    TiffFile::DeletePages(file, 2, 2);
    EXPECT_EQ(Widths(file), (std::vector<int>{101, 130}));
    EXPECT_THROW(TiffFile::DeletePages(file, 2, 2), ImagingError);  // only one page from 2 on
    EXPECT_EQ(Widths(file), (std::vector<int>{101, 130}));
    TiffFile::DeletePages(file, 1, 2);
    EXPECT_EQ(GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES) << "no pages: no file";
}

TEST(TiffFile, BilevelPagesKeepTheirPixelsAndAreStoredWithGroup4) {
    TempFolder folder;
    const std::wstring file = folder.Path() + L"g4.tif";
    const ImagePage page = MarkedPage(200);
    TiffFile::WriteSinglePage(file, page);
    TiffFile::AppendPage(file, MarkedPage(64));
    const ImagePage back = TiffFile::ReadPage(file, 1);
    EXPECT_TRUE(back.Bilevel());
    const size_t rowBytes = (page.width + 7) / 8;  // the rows' padding is not part of the page
    for (int y = 0; y < page.height; ++y)
        ASSERT_EQ(0, memcmp(&back.bits[y * back.Stride()], &page.bits[y * page.Stride()], rowBytes)) << "row " << y;
    EXPECT_NEAR(back.dpiX, 300, 0.5);
    // Wine's codec takes the compression option but writes every page uncompressed.
    const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    const std::vector<int> expected = wine ? std::vector<int>{1, 1} : std::vector<int>{4, 4};
    EXPECT_EQ(Compressions(file), expected);
}

TEST(TiffFile, WriteSinglePageReplacesAWholeFile) {
    TempFolder folder;
    const std::wstring file = folder.Path() + L"kopie.tif";
    for (int width : {101, 102}) TiffFile::AppendPage(file, MarkedPage(width));
    // A read-only file of the user's named as the picture's temporary file once was stays.
    folder.Add(L"~kopie.tif.neu", "vom Benutzer");
    folder.SetReadOnly(L"~kopie.tif.neu", true);
    TiffFile::WriteSinglePage(file, MarkedPage(150));
    EXPECT_EQ(Widths(file), (std::vector<int>{150}));
    EXPECT_EQ(folder.Read(L"~kopie.tif.neu"), "vom Benutzer");
    EXPECT_EQ(folder.Names(), (std::set<std::wstring>{L"kopie.tif", L"~kopie.tif.neu"}));
    folder.SetReadOnly(L"~kopie.tif.neu", false);
}

TEST(TiffFile, ColourPagesComeBackAsColour) {
    TempFolder folder;
    const std::wstring file = folder.Path() + L"farbe.tif";
    ImagePage colour = ImagePage::Blank(40, 30, 32, 150);
    colour.bits[0] = 0x10;  // blue of the first pixel
    TiffFile::AppendPage(file, colour);
    const ImagePage back = TiffFile::ReadPage(file, 1);
    EXPECT_FALSE(back.Bilevel());
    EXPECT_EQ(back.width, 40);
    EXPECT_EQ(back.bits[0], 0x10);
}

TEST(TiffFile, AppendingWritesOnlyTheNewPageAndOneLink) {
    TempFolder folder;
    const std::wstring file = folder.Path() + L"anhang.tif";
    for (int width : {101, 102}) TiffFile::AppendPage(file, MarkedPage(width));
    auto bytes = [&] {
        std::ifstream in(file.c_str(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const std::string before = bytes();
    TiffFile::AppendPage(file, MarkedPage(103));
    const std::string after = bytes();
    ASSERT_GT(after.size(), before.size());
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    EXPECT_LE(changed, 4) << "only the last page's link to the new one";
    EXPECT_EQ(Widths(file), (std::vector<int>{101, 102, 103}));
}

TEST(TiffFile, AFileWhosePageChainRunsInACircleIsRefused) {
    TempFolder folder;
    // Header, then a directory of no entries at 8 whose link points back to itself.
    const std::string circle("II*\0\x08\0\0\0\0\0\x08\0\0\0", 14);
    const std::wstring file = folder.Add(L"kreis.tif", circle);
    EXPECT_THROW(TiffFile::PageCount(file), ImagingError);
    EXPECT_THROW(TiffFile::ReadPage(file, 1), ImagingError);
    EXPECT_THROW(TiffFile::AppendPage(file, MarkedPage(101)), ImagingError);
}

// Every change of a file on a disk that fills up during the write: the change is refused with
// the disk named as the cause, and the file keeps its old bytes (no stray ones behind its end,
// no temporary file beside it), whether the disk takes nothing more or a part of the new bytes.
TEST(TiffFile, AChangeThatDoesNotFitOnTheDiskLeavesTheFileAsItWas) {
    struct Case {
        const char* change;
        std::function<void(const std::wstring& file, const std::wstring& other)> run;
    };
    const Case cases[] = {
        {"delete a page", [](const std::wstring& file, const std::wstring&) { TiffFile::DeletePages(file, 1, 1); }},
        {"replace a page",
         [](const std::wstring& file, const std::wstring&) { TiffFile::ReplacePage(file, 2, MarkedPage(120)); }},
        {"append a page",
         [](const std::wstring& file, const std::wstring&) { TiffFile::AppendPage(file, MarkedPage(103)); }},
        {"write a single page",
         [](const std::wstring& file, const std::wstring&) { TiffFile::WriteSinglePage(file, MarkedPage(150)); }},
        {"copy the pages",
         [](const std::wstring& file, const std::wstring& other) { TiffFile::CopyPages(other, file); }},
    };
    for (const Case& c : cases) {
        for (std::uint64_t bytesLeft : {0, 300}) {
            SCOPED_TRACE(std::string(c.change) + ", bytes left on the disk: " + std::to_string(bytesLeft));
            TempFolder folder;
            const std::wstring file = folder.Path() + L"tmp.tif", other = folder.Path() + L"andere.tif";
            for (int width : {101, 102}) TiffFile::AppendPage(file, MarkedPage(width));
            for (int width : {110, 111, 112}) TiffFile::AppendPage(other, MarkedPage(width));
            const std::string before = folder.Read(L"tmp.tif");
            try {
                FullDisk disk(bytesLeft);
                c.run(file, other);
                ADD_FAILURE() << "the change was not refused";
            } catch (const ImagingError& error) {
                EXPECT_EQ(error.Number(), kImagingDiskFull);
                EXPECT_NE(error.Description().find(L"Der Datenträger ist voll"), std::wstring::npos)
                    << testing::PrintToString(error.Description());
            }
            EXPECT_TRUE(folder.Read(L"tmp.tif") == before) << "the file changed";
            EXPECT_EQ(Widths(file), (std::vector<int>{101, 102}));
            EXPECT_EQ(folder.Files(), (std::vector<std::wstring>{L"andere.tif", L"tmp.tif"}));
        }
    }
}

// A file that cannot be read or changed is refused with the cause named, and keeps its bytes:
// it is read-only, or another program holds it alone or lets others only read it meanwhile.
TEST(TiffFile, AFileThatCannotBeReadOrWrittenNamesTheCause) {
    enum class Hold { ReadOnly, Alone, ReadingAlong };
    const std::wstring readOnly = L"Die Datei ist schreibgesch\u00FCtzt.";
    const std::wstring inUse = L"Die Datei wird von einem anderen Programm benutzt.";
    struct Case {
        const char* what;
        Hold hold;
        std::function<void(const std::wstring& file)> run;
        const wchar_t* failed;  // what failed, after the file's name
        const std::wstring& cause;
        long number;
    };
    auto replace = [](const std::wstring& file) { TiffFile::ReplacePage(file, 1, MarkedPage(120)); };
    auto append = [](const std::wstring& file) { TiffFile::AppendPage(file, MarkedPage(103)); };
    auto remove = [](const std::wstring& file) { TiffFile::DeletePages(file, 1, 1); };
    const wchar_t* notWritten = L"kann nicht geschrieben werden: ";
    const wchar_t* notRead = L"kann nicht gelesen werden: ";
    const Case cases[] = {
        {"replace a page of a read-only file", Hold::ReadOnly, replace, notWritten, readOnly, kImagingWriteFailed},
        {"append to a read-only file", Hold::ReadOnly, append, notWritten, readOnly, kImagingWriteFailed},
        {"delete from a read-only file", Hold::ReadOnly, remove, notWritten, readOnly, kImagingWriteFailed},
        {"count the pages of a file held alone", Hold::Alone,
         [](const std::wstring& file) { TiffFile::PageCount(file); }, notRead, inUse, kImagingReadFailed},
        {"read a page of a file held alone", Hold::Alone, [](const std::wstring& file) { TiffFile::ReadPage(file, 2); },
         notRead, inUse, kImagingReadFailed},
        {"replace a page of a file held alone", Hold::Alone, replace, notRead, inUse, kImagingReadFailed},
        {"append to a file held alone", Hold::Alone, append, notWritten, inUse, kImagingWriteFailed},
        {"delete from a file held alone", Hold::Alone, remove, notRead, inUse, kImagingReadFailed},
        {"replace a page of a file read along", Hold::ReadingAlong, replace, notWritten, inUse, kImagingWriteFailed},
        {"append to a file read along", Hold::ReadingAlong, append, notWritten, inUse, kImagingWriteFailed},
        {"delete from a file read along", Hold::ReadingAlong, remove, notWritten, inUse, kImagingWriteFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::wstring file = folder.Path() + L"seiten.tif";
        for (int width : {101, 102}) TiffFile::AppendPage(file, MarkedPage(width));
        const std::string before = folder.Read(L"seiten.tif");
        folder.SetReadOnly(L"seiten.tif", c.hold == Hold::ReadOnly);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.hold != Hold::ReadOnly) {
            held = CreateFileW(file.c_str(), GENERIC_READ, c.hold == Hold::ReadingAlong ? FILE_SHARE_READ : 0, nullptr,
                               OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        try {
            c.run(file);
            ADD_FAILURE() << "not refused";
        } catch (const ImagingError& error) {
            EXPECT_EQ(error.Number(), c.number);
            EXPECT_EQ(error.Description(), L"Die Datei \"" + file + L"\" " + c.failed + c.cause);
        }
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        folder.SetReadOnly(L"seiten.tif", false);
        EXPECT_TRUE(folder.Read(L"seiten.tif") == before) << "the file changed";
        EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"seiten.tif"});
    }
}
