#include "platform/imaging/TiffChain.h"

#include <cstring>
#include <set>

namespace platform::tiffchain {

namespace {

constexpr std::uint32_t kMaxPages = 100000;
constexpr std::uint64_t kAddressable = 0x100000000ull;  // a classic TIFF's offsets have 32 bits
constexpr std::uint16_t kStripOffsets = 273, kTileOffsets = 324, kSubIfds = 330, kExifIfd = 34665, kGpsIfd = 34853,
                        kInteropIfd = 40965;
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

}  // namespace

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
        std::uint8_t countBytes[2];
        if (!read(context, next, countBytes, 2)) return std::nullopt;
        const std::uint32_t entries = Get16(countBytes, le);
        // Up to 786 KB of entries: near 4 GiB the link's place lies beyond what 32 bits address.
        link = std::uint64_t{next} + 2 + 12ull * entries;
        std::uint8_t linkBytes[4];
        if (link + 4 > kAddressable || link + 4 > fileSize || !read(context, link, linkBytes, 4)) return std::nullopt;
        chain.directories.push_back(next);
        next = Get32(linkBytes, le);
    }
    chain.lastLink = static_cast<std::uint32_t>(link);
    return chain;
}

std::optional<std::vector<std::uint8_t>> Relocate(const std::vector<std::uint8_t>& page, std::uint32_t at,
                                                  std::uint32_t& directory) {
    const std::uint64_t size = page.size();
    if (size < 8 || page[0] != 'I' || page[1] != 'I' || Get16(&page[2], true) != 42) return std::nullopt;
    if (at + size >= kAddressable) return std::nullopt;
    std::vector<std::uint8_t> moved = page;
    const std::uint32_t ifd = Get32(&page[4], true);
    if (ifd + 2ull > size) return std::nullopt;
    const std::uint32_t entries = Get16(&page[ifd], true);
    if (ifd + 2ull + 12ull * entries + 4 > size) return std::nullopt;
    if (Get32(&page[ifd + 2 + 12 * entries], true) != 0) return std::nullopt;  // more than one page
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint32_t entry = ifd + 2 + 12 * i;
        const std::uint16_t tag = Get16(&page[entry], true), type = Get16(&page[entry + 2], true);
        const std::uint32_t count = Get32(&page[entry + 4], true);
        if (tag == kSubIfds || tag == kExifIfd || tag == kGpsIfd || tag == kInteropIfd || type == kIfd)
            return std::nullopt;
        const std::uint32_t unit = TypeSize(type);
        const std::uint64_t bytes = static_cast<std::uint64_t>(unit) * count;
        std::uint32_t values = entry + 8;  // where the values are, in the original bytes
        if (bytes > 4) {
            values = Get32(&page[entry + 8], true);
            if (values + bytes > size) return std::nullopt;
            Put32(&moved[entry + 8], values + at);
        }
        if (tag == kStripOffsets || tag == kTileOffsets) {
            for (std::uint32_t k = 0; k < count; ++k) {
                if (type == kLong) {
                    const std::uint64_t offset = std::uint64_t{Get32(&page[values + 4 * k], true)} + at;
                    if (offset >= kAddressable) return std::nullopt;
                    Put32(&moved[values + 4 * k], static_cast<std::uint32_t>(offset));
                } else if (type == kShort) {
                    const std::uint32_t offset = Get16(&page[values + 2 * k], true) + at;
                    if (offset > 0xFFFF) return std::nullopt;
                    Put16(&moved[values + 2 * k], static_cast<std::uint16_t>(offset));
                } else {
                    return std::nullopt;
                }
            }
        }
    }
    Put32(&moved[4], ifd + at);  // the moved header is dead weight, but keeps the bytes in place
    directory = ifd + at;
    return moved;
}

}  // namespace platform::tiffchain
