#include "game/Systems/SaveGameSystem/SaveStream.h"

#include "engine/Core/Text/Json.h"

namespace Ostrand::Core::SaveStream {

using namespace Engine;
using namespace std::string_view_literals;

namespace {

/// The record's type; the root's id, 1; no headers; version 1.0.
constexpr std::string_view HeaderRecord = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"sv;
/// The record's type and its id, 1. The length and the text follow.
constexpr std::string_view StringRecord = "\x06\x01\0\0\0"sv;
constexpr char MessageEnd = '\x0B';

// The length is written seven bits to a byte, lowest first.
constexpr int GroupBits = 7;
constexpr int MostGroups = 5;
constexpr size_t MoreGroups = 1 << GroupBits;

std::string_view TakeBytes(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw DataError("It is cut short.");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

size_t TakeLength(std::string_view& bytes) {
    size_t length = 0;
    for (int group = 0; group < MostGroups; ++group) {
        const size_t byte = static_cast<unsigned char>(TakeBytes(bytes, 1).front());
        length |= (byte % MoreGroups) << (group * GroupBits);
        if (byte < MoreGroups) return length;
    }
    throw DataError("The length of its text does not end.");
}

}

std::string Wrap(std::string_view text) {
    std::string bytes(HeaderRecord);
    bytes += StringRecord;
    size_t length = text.size();
    for (; length >= MoreGroups; length >>= GroupBits) bytes += static_cast<char>(length | MoreGroups);
    bytes += static_cast<char>(length);
    bytes += text;
    bytes += MessageEnd;
    return bytes;
}

std::string_view Unwrap(std::string_view bytes) {
    if (TakeBytes(bytes, HeaderRecord.size()) != HeaderRecord) throw DataError("It does not begin as a save does.");
    if (TakeBytes(bytes, StringRecord.size()) != StringRecord) throw DataError("Its root is not a string.");
    const size_t length = TakeLength(bytes);
    const std::string_view text = TakeBytes(bytes, length);
    // A file that lacks nothing but the end mark still holds all the progress.
    if (!bytes.empty() && bytes.front() != MessageEnd) throw DataError("Its text is not as long as it says.");
    return text;
}

}
