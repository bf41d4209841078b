#pragma once

#include "engine/Ui/Graphics/Sprite.h"

namespace Engine {

/// A character of a text, with what the tags around it say.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    Ref<Sprite> sprite; ///< Stands in for the character.
};

/// Reads the tags that `Label` lists, if `hasTags`. Whatever is not such a tag stays as it is written.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool hasTags);

}
