/*
 * Converts the save record to and from a file, as plain or wrapped JSON. The extension alone picks
 * the format, for writing and for reading.
 */
#include "game/Systems/SaveGameSystem/Persistent.h"

#include "engine/Core/Storage/Files.h"
#include "game/Systems/SaveGameSystem/SaveStream.h"

namespace Ostrand::Core::Persistent {

using namespace Engine;

namespace {

bool IsBinary(const std::filesystem::path& filePath) {
    // The comparison is exact, so ".BIN" throws as well.
    if (filePath.extension() == ".bin") return true;
    if (filePath.extension() == ".json") return false;
    throw std::invalid_argument("File extension must be .json or .bin.");
}

}

void SaveFile(const SaveFileData& data, const std::filesystem::path& filePath, const std::filesystem::path& previous) {
    const std::string json = ToJson(data);
    // The format is worked out before Replace runs, so a bad name throws while the old file is
    // still untouched.
    Files::Replace(filePath, IsBinary(filePath) ? SaveStream::Wrap(json) : json, previous);
}

std::string FileToJson(const std::filesystem::path& filePath) {
    // Checked before the read, so a wrong extension throws even when the file is missing.
    const bool isBinary = IsBinary(filePath);
    const std::string bytes = Files::Read(filePath).value_or("");
    // Empty content skips Unwrap and stays empty, which LoadFile takes as a new record.
    return isBinary && !bytes.empty() ? std::string(SaveStream::Unwrap(bytes)) : bytes;
}

SaveFileData LoadFile(const std::filesystem::path& filePath) {
    const std::string json = FileToJson(filePath);
    return json.empty() ? SaveFileData() : FromJson<SaveFileData>(json);
}

}
