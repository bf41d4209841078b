#pragma once

#include "game/Systems/SaveGameSystem/SaveFileData.h"

#include <filesystem>

namespace Ostrand::Core::Persistent {

// The record as a file: plain JSON if the name ends in ".json", and in a `SaveStream` if in ".bin". Any other name
// throws `std::invalid_argument`. A file that cannot be read or written throws `FileError`, a damaged one `DataError`.

/// Replaces the file whole, or not at all, and keeps the old one as `previous` if that is given.
void SaveFile(const SaveFileData& data, const std::filesystem::path& filePath,
              const std::filesystem::path& previous = {});
/// The JSON text in the file; empty when the file is missing or empty.
std::string FileToJson(const std::filesystem::path& filePath);
/// A new record when the file holds no text.
SaveFileData LoadFile(const std::filesystem::path& filePath);

}
