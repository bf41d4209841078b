/*
 * Makes a uniquely named folder under the system's temporary path and deletes its whole tree on
 * destruction, dropping errors there because a destructor must not throw.
 */
#include "engine/Core/Storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "mirrowen-XXXXXX";
    // mkdtemp fills in the X's within the given buffer, so `name` is the real path only after this
    // call.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
