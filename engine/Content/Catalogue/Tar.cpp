/*
 * Splits a tar archive in memory into its files, and computes the checksum of a run of bytes.
 * `Read` cuts headers and contents off the front of a shrinking view until it meets a block of
 * zeros. The file contents are not copied, so the archive must outlive the result.
 */
#include "engine/Content/Catalogue/Tar.h"

#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Json.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

namespace Engine::Tar {

namespace {

constexpr size_t BlockSize = 512;

/// The block that stands before each entry's bytes.
struct Header {
    // A field that fills its whole width has no zero at its end; the search then finds nothing and
    // the full field is kept.
    std::string_view Text(size_t start, size_t length) const {
        const std::string_view field = block.substr(start, length);
        return field.substr(0, field.find('\0'));
    }

    // The ustar format splits a long path in two: prefix "UI/Shop" and name "Door.yaml" give
    // "UI/Shop/Door.yaml".
    std::string Name() const {
        const std::string_view folder = Text(257, 6) == "ustar" ? Text(345, 155) : "";
        return folder.empty() ? std::string(Text(0, 100)) : fmt::format("{}/{}", folder, Text(0, 100));
    }

    // The size is octal text: "00000001750" means 1000. Parsing stops at the first other
    // character, but a field that does not start with an octal digit is an error.
    size_t Size() const {
        const std::string_view octal = Text(124, 12);
        size_t size = 0;
        if (std::from_chars(octal.data(), octal.data() + octal.size(), size, 8).ec != std::errc())
            throw DataError("This is no tar archive.");
        return size;
    }

    bool IsEnd() const { return block.find_first_not_of('\0') == block.npos; }
    bool IsFile() const { return block[156] == '0' || block[156] == '\0'; }
    bool IsFolder() const { return block[156] == '5'; }

    std::string_view block;
};

std::string_view TakeBlocks(std::string_view& archive, size_t size) {
    // Rounds up to whole blocks: 1000 bytes take up 1024, and 0 bytes take up none.
    const size_t padded = (size + BlockSize - 1) / BlockSize * BlockSize;
    if (padded > archive.size()) throw DataError("The archive is cut short.");
    return std::exchange(archive, archive.substr(padded)).substr(0, size);
}

constexpr std::array<uint32_t, 256> CrcOfByte = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc >> 31 ? 0x04C11DB7 : 0);
        table[byte] = crc;
    }
    return table;
}();

}

std::vector<File> Read(std::string_view archive) {
    std::vector<File> files;
    for (Header header{TakeBlocks(archive, BlockSize)}; !header.IsEnd(); header = {TakeBlocks(archive, BlockSize)}) {
        // Taken before the kind is looked at, so that the next header is found whatever this entry
        // is.
        const std::string_view bytes = TakeBlocks(archive, header.Size());
        if (header.IsFolder()) continue;

        std::string name = header.Name();
        if (!header.IsFile()) throw DataError(fmt::format("'{}' is neither a file nor a folder.", name));
        if (!Files::StaysInside(name)) throw DataError(fmt::format("'{}' leads out of the archive's folder.", name));
        files.push_back({std::move(name), bytes});
    }
    return files;
}

uint32_t Checksum(std::string_view bytes) {
    uint32_t crc = 0;
    const auto add = [&](uint8_t byte) { crc = crc << 8 ^ CrcOfByte[crc >> 24 ^ byte]; };
    for (char byte : bytes) add(static_cast<uint8_t>(byte));
    // The length is added low byte first, without leading zeros: 1000 adds 0xE8, then 0x03. Empty
    // input adds nothing and gives 4294967295.
    for (size_t length = bytes.size(); length > 0; length >>= 8) add(static_cast<uint8_t>(length));
    return ~crc;
}

}
