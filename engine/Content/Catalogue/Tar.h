#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The format of packs, chosen so that `tar` and `cksum` are all it takes to make one.
namespace Engine::Tar {

struct File {
    std::string name;
    std::string_view bytes; ///< Within the archive.
};

/// The files of a POSIX tar archive. Throws `DataError` when it is cut short or malformed, holds anything but files and
/// folders, or has a name that leads out of the folder that it is unpacked into.
std::vector<File> Read(std::string_view archive);

/// The CRC that POSIX `cksum` prints.
uint32_t Checksum(std::string_view bytes);

}
