/*
 * Gives tests the project's root, fixed when they are compiled.
 */
#include "tests/Support/ProjectFolder.h"

namespace Engine {

std::filesystem::path ProjectFolder() {
    return PROJECT_FOLDER;
}

}
