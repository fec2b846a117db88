#include "platform/imaging/TiffChain.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace platform::tiffchain {

namespace {

constexpr std::uint32_t kMaxPages = 100000;
constexpr std::uint64_t kAddressable = 0x100000000ull;  // a classic TIFF's offsets have 32 bits
constexpr std::uint16_t kStripOffsets = 273, kStripByteCounts = 279, kTileOffsets = 324, kTileByteCounts = 325,
                        kSubIfds = 330, kExifIfd = 34665, kGpsIfd = 34853, kInteropIfd = 40965;
constexpr std::uint32_t kMaxStrips = 1u << 20;
constexpr std::uint32_t kDirectoryBlock = 256;
constexpr std::uint32_t kChunk = 64u << 10;  // bytes hashed per read
constexpr std::uint16_t kShort = 3, kLong = 4, kIfd = 13;

std::uint16_t Get16(const std::uint8_t* p, bool le) { return le ? p[0] | p[1] << 8 : p[1] | p[0] << 8; }
std::uint32_t Get32(const std::uint8_t* p, bool le) {
    return le ? p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24
              : p[3] | p[2] << 8 | p[1] << 16 | static_cast<std::uint32_t>(p[0]) << 24;
}
void Put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t TypeSize(std::uint16_t type) {
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7: return 1;  // bytes, ASCII, signed bytes, undefined
    case 3:
    case 8: return 2;  // shorts
    case 4:
    case 9:
    case 11:
    case 13: return 4;  // longs, float, IFD
    case 5:
    case 10:
    case 12: return 8;  // rationals, double
    default: return 0;
    }
}

// A page's bytes hashed in the order they are met, eight at a time, however they come in parts:
// a page of a megabyte (as some codecs store bilevel pages uncompressed) takes well below a
// millisecond.
class Hash {
public:
    void Add(const std::uint8_t* bytes, std::size_t size) {
        length_ += size;
        for (; size > 0 && filled_ > 0; --size) Take(*bytes++);
        for (; size >= 8; bytes += 8, size -= 8) Mix(Word(bytes));
        for (; size > 0; --size) Take(*bytes++);
    }
    std::uint64_t Value() const {
        Hash last = *this;
        last.Mix(pending_);
        last.Mix(length_);
        return last.value_;
    }

private:
    static std::uint64_t Word(const std::uint8_t* p) {
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i) word = word << 8 | p[i];
        return word;
    }
    void Take(std::uint8_t byte) {
        pending_ |= std::uint64_t{byte} << (8 * filled_);
        if (++filled_ == 8) {
            Mix(pending_);
            pending_ = 0;
            filled_ = 0;
        }
    }
    void Mix(std::uint64_t word) {
        value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ull;
        value_ ^= value_ >> 32;
    }
    std::uint64_t value_ = 14695981039346656037ull;
    std::uint64_t pending_ = 0;
    std::uint64_t length_ = 0;
    int filled_ = 0;
};

// The bytes of a page fed into a hash as the file holds them, through one buffer.
class PageBytes {
public:
    PageBytes(Reader read, void* context, std::uint64_t fileSize)
        : read_(read), context_(context), fileSize_(fileSize) {}

    void Add(const std::uint8_t* bytes, std::size_t size) { hash_.Add(bytes, size); }
    // Feeds size bytes of the file from offset on; false when they are not all there.
    bool Feed(std::uint64_t offset, std::uint64_t size) {
        if (offset + size > fileSize_ || offset + size < offset) return false;
        if (buffer_.empty()) buffer_.resize(kChunk);
        for (std::uint64_t done = 0; done < size;) {
            const auto part = static_cast<std::uint32_t>(std::min<std::uint64_t>(size - done, buffer_.size()));
            if (!read_(context_, offset + done, buffer_.data(), part)) return false;
            hash_.Add(buffer_.data(), part);
            done += part;
        }
        return true;
    }
    // Feeds the strips (or tiles) in their order. An encoder writes a page's strips one after
    // the other: then they are read as one run of bytes.
    bool FeedStrips(const std::vector<std::uint64_t>& offsets, const std::vector<std::uint64_t>& counts) {
        bool adjoining = true;
        std::uint64_t total = 0;
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            if (offsets[k] + counts[k] > fileSize_) return false;
            adjoining = adjoining && (k == 0 || offsets[k] == offsets[k - 1] + counts[k - 1]);
            total += counts[k];
        }
        if (adjoining) return offsets.empty() || Feed(offsets[0], total);
        for (std::size_t k = 0; k < offsets.size(); ++k)
            if (!Feed(offsets[k], counts[k])) return false;
        return true;
    }
    std::uint64_t Value() const { return hash_.Value(); }

private:
    Reader read_;
    void* context_;
    std::uint64_t fileSize_;
    std::vector<std::uint8_t> buffer_;
    Hash hash_;
};

// The numbers an entry holds (shorts or longs), in line or at the offset it names.
std::optional<std::vector<std::uint64_t>> Numbers(Reader read, void* context, std::uint64_t fileSize, bool le,
                                                  const std::uint8_t* entry) {
    const std::uint16_t type = Get16(entry + 2, le);
    const std::uint32_t count = Get32(entry + 4, le);
    if ((type != kShort && type != kLong) || count > kMaxStrips) return std::nullopt;
    const std::uint32_t unit = TypeSize(type);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(unit) * count);
    if (bytes.size() <= 4) {
        if (!bytes.empty()) std::memcpy(bytes.data(), entry + 8, bytes.size());  // data() may be null
    } else {
        const std::uint64_t at = Get32(entry + 8, le);
        if (at + bytes.size() > fileSize || !read(context, at, bytes.data(), static_cast<std::uint32_t>(bytes.size())))
            return std::nullopt;
    }
    std::vector<std::uint64_t> numbers(count);
    for (std::uint32_t k = 0; k < count; ++k)
        numbers[k] = type == kShort ? Get16(&bytes[2 * k], le) : Get32(&bytes[4 * k], le);
    return numbers;
}

}  // namespace

std::optional<std::uint64_t> PageFingerprint(Reader read, void* context, std::uint64_t fileSize, bool littleEndian,
                                             std::uint32_t directory) {
    const bool le = littleEndian;
    std::uint8_t countBytes[2];
    if (directory + 2ull > fileSize || !read(context, directory, countBytes, 2)) return std::nullopt;
    const std::uint32_t entries = Get16(countBytes, le);
    std::vector<std::uint8_t> table(12 * static_cast<std::size_t>(entries));
    if (directory + 2ull + table.size() > fileSize ||
        (!table.empty() && !read(context, directory + 2, table.data(), static_cast<std::uint32_t>(table.size()))))
        return std::nullopt;
    PageBytes page(read, context, fileSize);
    page.Add(countBytes, 2);
    page.Add(table.data(), table.size());
    std::optional<std::vector<std::uint64_t>> offsets, counts;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = &table[12 * static_cast<std::size_t>(i)];
        const std::uint16_t tag = Get16(entry, le);
        const std::uint64_t bytes = std::uint64_t{TypeSize(Get16(entry + 2, le))} * Get32(entry + 4, le);
        if (bytes > 4 && !page.Feed(Get32(entry + 8, le), bytes)) return std::nullopt;
        if (tag == kStripOffsets || tag == kTileOffsets) {
            if (!(offsets = Numbers(read, context, fileSize, le, entry))) return std::nullopt;
        } else if (tag == kStripByteCounts || tag == kTileByteCounts) {
            if (!(counts = Numbers(read, context, fileSize, le, entry))) return std::nullopt;
        }
    }
    if (offsets.has_value() != counts.has_value() || (offsets && offsets->size() != counts->size()))
        return std::nullopt;
    if (offsets && !page.FeedStrips(*offsets, *counts)) return std::nullopt;
    return page.Value();
}

std::optional<Chain> ReadChain(Reader read, void* context, std::uint64_t fileSize) {
    std::uint8_t header[8];
    if (fileSize < 8 || !read(context, 0, header, 8)) return std::nullopt;
    Chain chain;
    if (header[0] == 'I' && header[1] == 'I')
        chain.littleEndian = true;
    else if (header[0] == 'M' && header[1] == 'M')
        chain.littleEndian = false;
    else
        return std::nullopt;
    const bool le = chain.littleEndian;
    if (Get16(header + 2, le) != 42) return std::nullopt;  // 43 would be BigTIFF
    std::set<std::uint32_t> seen;
    std::uint64_t link = 4;
    std::uint32_t next = Get32(header + 4, le);
    while (next != 0) {
        if (next + 2ull > fileSize || !seen.insert(next).second || chain.directories.size() >= kMaxPages)
            return std::nullopt;
        // A usual directory and its link come in one read.
        std::uint8_t block[kDirectoryBlock];
        const auto got = static_cast<std::uint32_t>(std::min<std::uint64_t>(sizeof block, fileSize - next));
        if (!read(context, next, block, got)) return std::nullopt;
        const std::uint32_t entries = Get16(block, le);
        // Up to 786 KB of entries: near 4 GiB the link's place lies beyond what 32 bits address.
        link = std::uint64_t{next} + 2 + 12ull * entries;
        if (link + 4 > kAddressable || link + 4 > fileSize) return std::nullopt;
        std::uint8_t linkBytes[4];
        if (link + 4 <= next + got)
            std::memcpy(linkBytes, block + (link - next), 4);
        else if (!read(context, link, linkBytes, 4))
            return std::nullopt;
        chain.directories.push_back(next);
        next = Get32(linkBytes, le);
    }
    chain.lastLink = static_cast<std::uint32_t>(link);
    return chain;
}

namespace {

// A range of a page's bytes, end excluded.
struct Span {
    std::uint64_t begin = 0, end = 0;
    bool Meets(const Span& other) const { return begin < other.end && other.begin < end; }
};

bool ReadPage(void* context, std::uint64_t offset, void* buffer, std::uint32_t size) {
    const auto& page = *static_cast<const std::vector<std::uint8_t>*>(context);
    if (offset + size > page.size()) return false;
    if (size > 0) std::memcpy(buffer, page.data() + offset, size);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Relocate(const std::vector<std::uint8_t>& page, std::uint32_t at,
                                                  std::uint32_t& directory) {
    const std::uint64_t size = page.size();
    if (size < 8 || page[0] != 'I' || page[1] != 'I' || Get16(&page[2], true) != 42) return std::nullopt;
    if (at + size >= kAddressable) return std::nullopt;
    const std::uint32_t ifd = Get32(&page[4], true);
    if (ifd + 2ull > size) return std::nullopt;
    const std::uint32_t entries = Get16(&page[ifd], true);
    if (ifd + 2ull + 12ull * entries + 4 > size) return std::nullopt;
    if (Get32(&page[ifd + 2 + 12 * entries], true) != 0) return std::nullopt;  // more than one page
    // The move rewrites the header, the directory and the list of strip offsets: nothing else of
    // the page may lie there, or the page moved would not be the page given.
    const Span header{0, 8}, table{ifd, ifd + 2ull + 12ull * entries + 4};
    std::optional<std::uint32_t> offsetsEntry, countsEntry;
    Span list;  // the strip offsets' own bytes when they stand outside their entry
    std::vector<std::pair<std::uint32_t, Span>> values;  // entry and bytes of each value outside its entry
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint32_t entry = ifd + 2 + 12 * i;
        const std::uint16_t tag = Get16(&page[entry], true), type = Get16(&page[entry + 2], true);
        if (tag == kSubIfds || tag == kExifIfd || tag == kGpsIfd || tag == kInteropIfd || type == kIfd)
            return std::nullopt;
        const std::uint64_t bytes = std::uint64_t{TypeSize(type)} * Get32(&page[entry + 4], true);
        const Span value{Get32(&page[entry + 8], true), Get32(&page[entry + 8], true) + bytes};
        if (bytes > 4) {
            if (value.end > size || value.Meets(header) || value.Meets(table)) return std::nullopt;
            values.emplace_back(entry, value);
        }
        if (tag == kStripOffsets || tag == kTileOffsets) {
            if (offsetsEntry) return std::nullopt;  // a second list would be shifted twice
            offsetsEntry = entry;
            if (bytes > 4) list = value;
        } else if (tag == kStripByteCounts || tag == kTileByteCounts) {
            countsEntry = entry;
        }
    }
    for (const auto& [entry, value] : values)
        if (entry != offsetsEntry && value.Meets(list)) return std::nullopt;
    std::vector<std::uint64_t> offsets, counts;
    if (offsetsEntry) {
        auto* context = const_cast<std::vector<std::uint8_t>*>(&page);
        const auto read = Numbers(&ReadPage, context, size, true, &page[*offsetsEntry]);
        if (!read) return std::nullopt;
        offsets = *read;
        if (countsEntry) counts = Numbers(&ReadPage, context, size, true, &page[*countsEntry]).value_or(counts);
    }
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        // Without its byte count a strip is known to hold its first byte at least.
        const std::uint64_t length = counts.size() == offsets.size() ? std::max<std::uint64_t>(counts[k], 1) : 1;
        const Span strip{offsets[k], offsets[k] + length};
        if (strip.Meets(header) || strip.Meets(table) || strip.Meets(list)) return std::nullopt;
    }
    std::vector<std::uint8_t> moved = page;
    for (const auto& [entry, value] : values) Put32(&moved[entry + 8], static_cast<std::uint32_t>(value.begin) + at);
    if (offsetsEntry) {
        const bool shorts = Get16(&page[*offsetsEntry + 2], true) == kShort;
        const std::uint32_t first = list.end > list.begin ? static_cast<std::uint32_t>(list.begin) : *offsetsEntry + 8;
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            const std::uint64_t offset = offsets[k] + at;
            if (offset > (shorts ? 0xFFFFu : 0xFFFFFFFFu)) return std::nullopt;
            if (shorts)
                Put16(&moved[first + 2 * k], static_cast<std::uint16_t>(offset));
            else
                Put32(&moved[first + 4 * k], static_cast<std::uint32_t>(offset));
        }
    }
    Put32(&moved[4], ifd + at);  // the moved header is dead weight, but keeps the bytes in place
    directory = ifd + at;
    return moved;
}

}  // namespace platform::tiffchain
