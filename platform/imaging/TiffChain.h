#pragma once
// The page chain of a classic TIFF file at the byte level, without decoding any page: the
// directory of each page and the link to the next one. Appending a page this way writes only
// the new page and one link, however many pages the file holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::tiffchain {

struct Chain {
    bool littleEndian = true;
    std::vector<std::uint32_t> directories;  // file offset of each page's directory
    std::uint32_t lastLink = 4;              // where the link to a page behind the last one goes
};

// Reads the chain from the file's bytes as a reader fetches them; nullopt when the bytes
// are no classic TIFF or the chain is broken (a loop, an offset outside the file, a directory
// reaching past 4 GiB, which a classic TIFF's 32-bit offsets cannot address).
using Reader = bool (*)(void* context, std::uint64_t offset, void* buffer, std::uint32_t size);
std::optional<Chain> ReadChain(Reader read, void* context, std::uint64_t fileSize);

// What the bytes of the page whose directory stands at that offset come to: its entries, the
// values they point to and the image data of its strips or tiles, hashed. The link to the next
// page is left out, so a page keeps its fingerprint when one is added behind it. nullopt when
// the page's bytes cannot be followed (an offset outside the file, offsets of an unknown type).
std::optional<std::uint64_t> PageFingerprint(Reader read, void* context, std::uint64_t fileSize, bool littleEndian,
                                             std::uint32_t directory);

// A single-page little-endian TIFF (as an encoder writes it) moved to start at the given file
// offset: every offset inside it is shifted. nullopt when it holds something that cannot be
// moved this way (pointers to further directories, offsets beyond 4 GB or, as shorts, 64 KB,
// big-endian bytes, values or strips lying in the header, the directory or the list of strip
// offsets, which the move rewrites).
// On success, directory is the page's directory offset after the move.
std::optional<std::vector<std::uint8_t>> Relocate(const std::vector<std::uint8_t>& singlePage, std::uint32_t at,
                                                  std::uint32_t& directory);

}  // namespace platform::tiffchain
