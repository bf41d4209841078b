#pragma once

#include "engine/Core/Objects/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The language that the game speaks, and its tables. A language is a folder of content/Text, named by its code.
class Localization {
public:
    /// The language at start, which also supplies whatever another one lacks.
    static constexpr std::string_view English = "en";
    /// The table of terms, and of keys that name no table.
    static constexpr std::string_view MainTable = "Main";

    static inline GlobalEvent<> OnLanguageChanged;

    static const std::string& Language();
    static void SetLanguage(std::string_view code);

    /// An entry's text in the current language, or else in English; null when neither has it.
    static const std::string* Find(std::string_view table, std::string_view key);
    /// The main table's text for a term. A term without an entry is its own text.
    static std::string Translate(std::string_view term);
};

}
