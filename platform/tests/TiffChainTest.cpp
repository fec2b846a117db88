// The page chain read from TIFF bytes and a single page moved to another offset, on bytes built
// here: natively under the sanitizers, and under Wine.
#include "platform/imaging/TiffChain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace platform::tiffchain;

namespace {

using Bytes = std::vector<std::uint8_t>;

// TIFF bytes written in either byte order.
struct Writer {
    bool littleEndian = true;
    Bytes bytes;

    void Put16(std::uint32_t at, std::uint32_t value) {
        Grow(at + 2);
        for (int i = 0; i < 2; ++i)
            bytes[at + (littleEndian ? i : 1 - i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void Put32(std::uint32_t at, std::uint32_t value) {
        Grow(at + 4);
        for (int i = 0; i < 4; ++i)
            bytes[at + (littleEndian ? i : 3 - i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void Header(std::uint32_t firstDirectory, std::uint16_t version = 42) {
        Grow(8);
        bytes[0] = bytes[1] = littleEndian ? 'I' : 'M';
        Put16(2, version);
        Put32(4, firstDirectory);
    }
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    // A directory at the offset with its entries and the link to the next one.
    void Directory(std::uint32_t at, const std::vector<Entry>& entries, std::uint32_t next) {
        Put16(at, static_cast<std::uint32_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::uint32_t entry = at + 2 + 12 * static_cast<std::uint32_t>(i);
            Put16(entry, entries[i].tag);
            Put16(entry + 2, entries[i].type);
            Put32(entry + 4, entries[i].count);
            Put32(entry + 8, entries[i].value);
        }
        Put32(at + 2 + 12 * static_cast<std::uint32_t>(entries.size()), next);
    }
    void Grow(size_t size) {
        if (bytes.size() < size) bytes.resize(size);
    }
};

std::uint32_t Get32(const Bytes& bytes, std::uint32_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
           static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}
std::uint32_t Get16(const Bytes& bytes, std::uint32_t at) { return bytes.at(at) | bytes.at(at + 1) << 8; }

// The reader over bytes in memory; a size beyond them makes reads there fail.
struct Memory {
    const Bytes* bytes;
    bool failAll = false;
};
bool ReadMemory(void* context, std::uint64_t offset, void* buffer, std::uint32_t size) {
    const auto* memory = static_cast<const Memory*>(context);
    if (memory->failAll || offset + size > memory->bytes->size()) return false;
    std::memcpy(buffer, memory->bytes->data() + offset, size);
    return true;
}

std::optional<Chain> ChainOf(const Bytes& bytes, bool failAll = false) {
    Memory memory{&bytes, failAll};
    return ReadChain(&ReadMemory, &memory, bytes.size());
}

constexpr std::uint16_t kWidth = 256, kStripOffsets = 273, kStripByteCounts = 279, kXResolution = 282,
                        kYResolution = 283, kSubIfds = 330, kExifIfd = 34665;
constexpr std::uint16_t kByte = 1, kShort = 3, kLong = 4, kRational = 5, kIfd = 13;

}  // namespace

TEST(TiffChain, ReadChainFollowsThePagesAndRefusesBrokenChains) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<std::vector<std::uint32_t>> directories;  // nullopt: refused
        std::uint32_t lastLink = 0;
        bool readerFails = false;
    };
    auto build = [](bool littleEndian, auto&& fill) {
        Writer writer{littleEndian, {}};
        fill(writer);
        return writer.bytes;
    };
    const Case cases[] = {
        {"too short for a header", Bytes{'I', 'I', 42, 0, 8, 0, 0}, std::nullopt},
        {"no TIFF",
         build(true,
               [](Writer& w) {
                   w.Header(0);
                   w.bytes[0] = w.bytes[1] = 'X';
               }),
         std::nullopt},
        {"BigTIFF", build(true, [](Writer& w) { w.Header(0, 43); }), std::nullopt},
        {"no pages", build(true, [](Writer& w) { w.Header(0); }), std::vector<std::uint32_t>{}, 4},
        {"one page, little endian",
         build(true,
               [](Writer& w) {
                   w.Header(8);
                   w.Directory(8, {{kWidth, kShort, 1, 100}}, 0);
               }),
         std::vector<std::uint32_t>{8}, 22},
        {"two pages, big endian",
         build(false,
               [](Writer& w) {
                   w.Header(8);
                   w.Directory(8, {{kWidth, kShort, 1, 100}, {kWidth, kShort, 1, 100}}, 40);
                   w.Directory(40, {}, 0);
               }),
         std::vector<std::uint32_t>{8, 40}, 42},
        {"a page linking to itself",
         build(true,
               [](Writer& w) {
                   w.Header(8);
                   w.Directory(8, {}, 8);
               }),
         std::nullopt},
        {"two pages linking to each other",
         build(true,
               [](Writer& w) {
                   w.Header(8);
                   w.Directory(8, {}, 20);
                   w.Directory(20, {}, 8);
               }),
         std::nullopt},
        {"a directory behind the end",
         build(true,
               [](Writer& w) {
                   w.Header(8);
                   w.Directory(8, {}, 1000);
               }),
         std::nullopt},
        {"entries running past the end",
         build(true,
               [](Writer& w) {
                   w.Header(8);
                   w.Directory(8, {}, 0);
                   w.Put16(8, 200);
               }),
         std::nullopt},
        {"a reader that fails",
         build(true,
               [](Writer& w) {
                   w.Header(8);
                   w.Directory(8, {}, 0);
               }),
         std::nullopt, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chain = ChainOf(c.bytes, c.readerFails);
        ASSERT_EQ(chain.has_value(), c.directories.has_value());
        if (!chain) continue;
        EXPECT_EQ(chain->directories, *c.directories);
        EXPECT_EQ(chain->lastLink, c.lastLink);
        EXPECT_EQ(chain->littleEndian, c.bytes[0] == 'I');
    }
}

namespace {

// A file of holes: reads give zeros except where bytes were placed, up to a size that may pass
// 4 GiB without any memory behind it.
struct SparseFile {
    std::uint64_t size = 0;
    std::vector<std::pair<std::uint64_t, Bytes>> pieces;

    void Place(std::uint64_t at, const Bytes& bytes) { pieces.emplace_back(at, bytes); }
    static bool Read(void* context, std::uint64_t offset, void* buffer, std::uint32_t count) {
        const auto* file = static_cast<const SparseFile*>(context);
        if (offset + count > file->size) return false;
        auto* out = static_cast<std::uint8_t*>(buffer);
        std::memset(out, 0, count);
        for (const auto& [at, bytes] : file->pieces)
            for (std::uint64_t i = 0; i < bytes.size(); ++i)
                if (at + i >= offset && at + i < offset + count) out[at + i - offset] = bytes[i];
        return true;
    }
};

// Little-endian bytes of a directory count and a link, and of a header.
Bytes Le16(std::uint32_t v) { return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; }
Bytes Le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

}  // namespace

// A classic TIFF addresses its bytes with 32 bits: a directory near 4 GiB whose entries or link
// run past that mark cannot be linked to, and its link's place must not wrap round to the front.
TEST(TiffChain, ReadChainRefusesADirectoryWhoseLinkLiesPast4GiB) {
    struct Case {
        const char* name;
        std::uint32_t directory;
        std::uint32_t entries;
        std::optional<std::uint64_t> lastLink;  // nullopt: refused
    };
    const Case cases[] = {
        // 0xFFFFFFF0 + 2 + 12 * 65535 wraps to 786'406 in 32 bits: a place in the file's first page.
        {"the link's place wraps round", 0xFFFFFFF0u, 0xFFFF, std::nullopt},
        {"the link straddles 4 GiB", 0xFFFFFFF0u, 1, std::nullopt},
        {"the link ends at 4 GiB", 0xFFFFFFFAu, 0, 0xFFFFFFFCu},
        {"a directory below, its link well within", 0xFFFF0000u, 10, 0xFFFF0000u + 2 + 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SparseFile file;
        file.size = 0x100000000ull + (1u << 20);
        Bytes header{'I', 'I', 42, 0};
        const Bytes first = Le32(c.directory);
        header.insert(header.end(), first.begin(), first.end());
        file.Place(0, header);
        file.Place(c.directory, Le16(c.entries));
        const auto chain = ReadChain(&SparseFile::Read, &file, file.size);
        ASSERT_EQ(chain.has_value(), c.lastLink.has_value());
        if (!chain) continue;
        EXPECT_EQ(chain->directories, std::vector<std::uint32_t>{c.directory});
        EXPECT_EQ(chain->lastLink, *c.lastLink);
    }
}

namespace {

// A single page as an encoder writes it: header, directory at 8, then a resolution and the
// strip; strips is the StripOffsets entry (its value filled in here when it is out of line).
Bytes SinglePage(Writer::Entry strips, std::vector<Writer::Entry> more = {}, std::uint32_t next = 0) {
    Writer w;
    std::vector<Writer::Entry> entries{
        {kWidth, kShort, 1, 64}, strips, {kStripByteCounts, kLong, 1, 16}, {kXResolution, kRational, 1, 0}};
    entries.insert(entries.end(), more.begin(), more.end());
    const std::uint32_t after = 8 + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
    entries[3].value = after;  // the resolution's 8 bytes
    w.Header(8);
    w.Directory(8, entries, next);
    w.Put32(after, 300);
    w.Put32(after + 4, 1);
    w.Grow(after + 8 + 16 + 16);
    return w.bytes;
}

}  // namespace

TEST(TiffChain, RelocateShiftsEveryOffsetOfTheSinglePage) {
    // The strip at 100, its offset held in the entry itself.
    const Bytes page = SinglePage({kStripOffsets, kLong, 1, 100});
    std::uint32_t directory = 0;
    const auto moved = Relocate(page, 1000, directory);
    ASSERT_TRUE(moved);
    EXPECT_EQ(directory, 1008u);
    ASSERT_EQ(moved->size(), page.size());
    EXPECT_EQ(Get32(*moved, 4), 1008u) << "the header points at the moved directory";
    const std::uint32_t entries = Get16(page, 8);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint32_t entry = 10 + 12 * i;
        const std::uint32_t tag = Get16(page, entry);
        SCOPED_TRACE(tag);
        const std::uint32_t shift = tag == kStripOffsets || tag == kXResolution ? 1000 : 0;
        EXPECT_EQ(Get32(*moved, entry + 8), Get32(page, entry + 8) + shift);
    }
    // Nothing else changed: the directory's link, the resolution and the strip's bytes.
    for (std::uint32_t at = 10 + 12 * entries; at < page.size(); ++at) ASSERT_EQ((*moved)[at], page[at]) << at;
}

TEST(TiffChain, RelocateShiftsStripOffsetsHeldInLineOrInAList) {
    struct Case {
        const char* name;
        Bytes page;
        std::uint32_t at;
        std::vector<std::uint32_t> before;  // the strip offsets before the move
    };
    // Two short offsets fit into the entry; three long ones stand in a list behind the page (and
    // before it their strips, which must not lie over the list the move rewrites).
    Bytes twoShorts = SinglePage({kStripOffsets, kShort, 2, 0});
    twoShorts[8 + 2 + 12 + 8] = 120;  // entry 2's value, little endian: 120 and 136
    twoShorts[8 + 2 + 12 + 10] = 136;
    Bytes threeLongs = SinglePage({kStripOffsets, kLong, 3, 0});
    const std::uint32_t list = static_cast<std::uint32_t>(threeLongs.size());
    threeLongs.resize(list + 12);
    for (std::uint32_t k = 0; k < 3; ++k) threeLongs[list + 4 * k] = static_cast<std::uint8_t>(90 + k);
    threeLongs[8 + 2 + 12 + 8] = static_cast<std::uint8_t>(list);
    const Case cases[] = {
        {"two short offsets in the entry", twoShorts, 4000, {120, 136}},
        {"three long offsets in a list", threeLongs, 70000, {90, 91, 92}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint32_t directory = 0;
        const auto moved = Relocate(c.page, c.at, directory);
        ASSERT_TRUE(moved);
        const std::uint32_t entry = 8 + 2 + 12;
        const bool inLine = Get16(c.page, entry + 2) == kShort;
        const std::uint32_t values = inLine ? entry + 8 : Get32(c.page, entry + 8);
        if (!inLine) {
            EXPECT_EQ(Get32(*moved, entry + 8), values + c.at) << "the list itself moved";
        }
        for (size_t k = 0; k < c.before.size(); ++k) {
            const std::uint32_t offset = inLine ? Get16(*moved, values + 2 * static_cast<std::uint32_t>(k))
                                                : Get32(*moved, values + 4 * static_cast<std::uint32_t>(k));
            EXPECT_EQ(offset, c.before[k] + c.at) << "strip " << k;
        }
    }
}

TEST(TiffChain, RelocateRefusesWhatCannotBeMovedThisWay) {
    struct Case {
        const char* name;
        Bytes page;
        std::uint32_t at = 1000;
    };
    Bytes bigEndian = SinglePage({kStripOffsets, kLong, 1, 100});
    bigEndian[0] = bigEndian[1] = 'M';
    Bytes directoryBehindTheEnd = SinglePage({kStripOffsets, kLong, 1, 100});
    directoryBehindTheEnd[4] = 0xF0;
    Bytes entriesPastTheEnd = SinglePage({kStripOffsets, kLong, 1, 100});
    entriesPastTheEnd[8] = 0xFF;
    Bytes valuesPastTheEnd = SinglePage({kStripOffsets, kLong, 3, 0});
    valuesPastTheEnd[8 + 2 + 12 + 8] = 0xF0;
    // The directory behind its strip, which runs from 8 into it.
    Writer stripIntoDirectory;
    stripIntoDirectory.Header(40);
    stripIntoDirectory.Directory(
        40, {{kWidth, kShort, 1, 64}, {kStripOffsets, kLong, 1, 8}, {kStripByteCounts, kLong, 1, 40}}, 0);
    // Two strips listed behind the page, the first of them that list itself.
    Writer stripOverList{true, SinglePage({kStripOffsets, kLong, 2, 102})};
    stripOverList.Put32(102, 102);
    stripOverList.Put32(106, 120);
    const Case cases[] = {
        {"too short", Bytes{'I', 'I', 42, 0}},
        {"big endian", bigEndian},
        {"a second page", SinglePage({kStripOffsets, kLong, 1, 100}, {}, 80)},
        {"sub-directories", SinglePage({kStripOffsets, kLong, 1, 100}, {{kSubIfds, kLong, 1, 60}})},
        {"an Exif directory", SinglePage({kStripOffsets, kLong, 1, 100}, {{kExifIfd, kLong, 1, 60}})},
        {"a value of directory type", SinglePage({kStripOffsets, kLong, 1, 100}, {{40000, kIfd, 1, 60}})},
        {"strip offsets as bytes", SinglePage({kStripOffsets, kByte, 1, 100})},
        {"a short offset pushed past 64 KB", SinglePage({kStripOffsets, kShort, 1, 100}), 0xFFF0},
        {"a page ending beyond 4 GB", SinglePage({kStripOffsets, kLong, 1, 100}), 0xFFFFFFF0u},
        {"a strip offset beyond 4 GB once moved", SinglePage({kStripOffsets, kLong, 1, 0xFFFFFF00u})},
        {"the directory behind the end", directoryBehindTheEnd},
        {"entries running past the end", entriesPastTheEnd},
        {"values running past the end", valuesPastTheEnd},
        // The move rewrites the header, the directory and the list of strip offsets: a page
        // whose parts lie there would not be the same page once moved.
        {"the list of strip offsets inside the directory", SinglePage({kStripOffsets, kLong, 2, 10})},
        {"the list of strip offsets in the header", SinglePage({kStripOffsets, kLong, 2, 0})},
        {"a value inside the directory",
         SinglePage({kStripOffsets, kLong, 1, 100}, {{kYResolution, kRational, 1, 20}})},
        {"a strip starting inside the directory", SinglePage({kStripOffsets, kLong, 1, 20})},
        {"a strip in the header", SinglePage({kStripOffsets, kShort, 1, 4})},
        {"a strip running into the directory", stripIntoDirectory.bytes},
        {"a strip over the list of strip offsets", stripOverList.bytes},
        {"two lists of strip offsets", SinglePage({kStripOffsets, kLong, 1, 100}, {{kStripOffsets, kLong, 1, 100}})},
        // 0x100 + 0xFFFFFF00 wraps to 0 in 32 bits.
        {"a short strip offset pushed past 4 GB", SinglePage({kStripOffsets, kShort, 1, 0x100}), 0xFFFFFF00u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint32_t directory = 12345;
        EXPECT_FALSE(Relocate(c.page, c.at, directory));
    }
}

namespace {

// Two pages: the first with two strips in a list, counts in its entry and its resolution out of
// line; the second a directory alone.
constexpr std::uint32_t kStripList = 62, kResolution = 70, kStrips = 78, kSecondPage = 94;
constexpr std::uint32_t kFirstLink = 8 + 2 + 12 * 4, kFirstWidth = 8 + 2 + 8, kSecondWidth = kSecondPage + 2 + 8;

Bytes TwoPages() {
    Writer w;
    w.Header(8);
    w.Directory(8,
                {{kWidth, kShort, 1, 64},
                 {kStripOffsets, kLong, 2, kStripList},
                 {kStripByteCounts, kShort, 2, 0x00080008},  // 8 and 8
                 {kXResolution, kRational, 1, kResolution}},
                kSecondPage);
    w.Put32(kStripList, kStrips);
    w.Put32(kStripList + 4, kStrips + 8);
    w.Put32(kResolution, 300);
    w.Put32(kResolution + 4, 1);
    w.Grow(kStrips + 16);
    for (std::uint32_t i = 0; i < 16; ++i) w.bytes[kStrips + i] = static_cast<std::uint8_t>(0xA0 + i);
    w.Directory(kSecondPage, {{kWidth, kShort, 1, 32}}, 0);
    return w.bytes;
}

std::optional<std::uint64_t> FingerprintOf(const Bytes& bytes, std::uint32_t directory = 8) {
    Memory memory{&bytes};
    return PageFingerprint(&ReadMemory, &memory, bytes.size(), true, directory);
}

}  // namespace

// A page's fingerprint covers everything its picture is made of, and nothing else: its entries,
// the values they point to and its strips; not the link to a page behind it, nor other pages.
TEST(TiffChain, APagesFingerprintChangesWithItsBytesOnly) {
    struct Case {
        const char* name;
        std::function<void(Writer&)> change;
        bool same;
    };
    const Case cases[] = {
        {"nothing changed", [](Writer&) {}, true},
        {"a page added behind it", [](Writer& w) { w.Put32(kFirstLink, 4000); }, true},
        {"the other page changed", [](Writer& w) { w.Put16(kSecondWidth, 33); }, true},
        {"a byte of its second strip", [](Writer& w) { w.bytes[kStrips + 11] ^= 1; }, false},
        {"its resolution", [](Writer& w) { w.Put32(kResolution, 600); }, false},
        {"its width", [](Writer& w) { w.Put16(kFirstWidth, 65); }, false},
        {"its strips swapped in the list",
         [](Writer& w) {
             w.Put32(kStripList, kStrips + 8);
             w.Put32(kStripList + 4, kStrips);
         },
         false},
    };
    const auto before = FingerprintOf(TwoPages());
    ASSERT_TRUE(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w{true, TwoPages()};
        c.change(w);
        const auto after = FingerprintOf(w.bytes);
        ASSERT_TRUE(after);
        EXPECT_EQ(*after == *before, c.same);
    }
}

TEST(TiffChain, APageWhoseBytesCannotBeFollowedHasNoFingerprint) {
    struct Case {
        const char* name;
        std::function<void(Writer&)> change;
        std::uint32_t directory = 8;
    };
    const Case cases[] = {
        {"its directory behind the end", [](Writer&) {}, 5000},
        {"its entries running past the end", [](Writer& w) { w.Put16(kSecondPage, 200); }, kSecondPage},
        {"a strip running past the end", [](Writer& w) { w.Put32(kStripList + 4, kSecondPage + 14); }},
        {"a value past the end", [](Writer& w) { w.Put32(8 + 2 + 36 + 8, 4000); }},
        {"strip offsets of an unknown type", [](Writer& w) { w.Put16(8 + 2 + 12 + 2, kByte); }},
        {"strips without their byte counts", [](Writer& w) { w.Put16(8 + 2 + 24, 1000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w{true, TwoPages()};
        c.change(w);
        EXPECT_FALSE(FingerprintOf(w.bytes, c.directory));
    }
}

// A page whose strip lists are empty holds no bytes of a picture: nothing to read, nothing to shift.
TEST(TiffChain, APageWithEmptyStripListsIsFollowedAndMoved) {
    Writer w{true, SinglePage({kStripOffsets, kLong, 0, 0})};
    w.Put32(8 + 2 + 24 + 4, 0);  // the byte counts' number
    EXPECT_TRUE(FingerprintOf(w.bytes));
    std::uint32_t directory = 0;
    EXPECT_TRUE(Relocate(w.bytes, 1000, directory));
    EXPECT_EQ(directory, 1008u);
}
