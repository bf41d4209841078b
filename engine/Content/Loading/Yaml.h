#pragma once

#include "engine/Core/Text/Json.h"

namespace Engine {

/// Reads one YAML document, with anchors and merge keys applied. Every value knows its line in `fileName`; a member's
/// is that of its key. Throws `DataError`.
Json ParseYaml(std::string_view text, std::string_view fileName);

/// The first line of a file, for errors about the file as a whole.
SourceLine TopOf(std::string_view fileName);

}
