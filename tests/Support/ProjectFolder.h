#pragma once

#include <filesystem>

namespace Engine {

/// The root of the checkout that the tests were built from.
std::filesystem::path ProjectFolder();

}
