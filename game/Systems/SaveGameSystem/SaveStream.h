#pragma once

#include <string>
#include <string_view>

namespace Ostrand::Core::SaveStream {

// The binary form of the save: an MS-NRBF stream whose root object is one string.

std::string Wrap(std::string_view text);
/// The text within. Throws `DataError` when the bytes are no such stream, or end before the text does.
std::string_view Unwrap(std::string_view bytes);

}
