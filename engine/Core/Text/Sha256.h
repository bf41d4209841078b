#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The SHA-256 digest of the bytes, in lower-case hexadecimal as `sha256sum` prints it.
std::string Sha256(std::string_view bytes);

}
