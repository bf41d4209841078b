/*
 * Converts the badge entries to and from a single settings string. Save puts the entries inside
 * brackets and the categories around them, and Load splits in the same order from the outside in.
 * Nothing is escaped, so a separator within a name would be read as structure.
 */
#include "framework/Notifiers/NotifierPersistentData.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Notifiers {

using namespace Engine;

namespace {

constexpr std::string_view NotifiersKey = "Core.Notifiers";

}

NotifierPersistentData::Collections NotifierPersistentData::Load() {
    Collections collections;
    for (const std::string& piece : Text::Split(StoredSettings::GetString(NotifiersKey), '&')) {
        if (piece.empty()) continue;
        std::vector<std::string> parts = Text::Split(piece, '(');
        if (parts.size() > 2) {
            Log::Error("Unexpected amount of brackets when deserializing notifier category: '{}'", piece);
            continue;
        }
        // A category without brackets gives only one part; this adds an empty second one.
        parts.resize(2);
        // For "a|b)" the last other character is at 2, so the text is cut from 3. For an empty
        // text the search gives npos, and adding 1 wraps to 0, which erases nothing.
        parts[1].erase(parts[1].find_last_not_of(')') + 1);
        // If a name occurs twice, the later entries replace the earlier ones.
        std::erase(collections[parts[0]] = Text::Split(parts[1], '|'), "");
    }
    return collections;
}

void NotifierPersistentData::Save(const Collections& collections) {
    std::vector<std::string> pieces;
    for (const auto& [name, entries] : collections)
        pieces.push_back(entries.empty() ? name : fmt::format("{}({})", name, Text::Join(entries, "|")));
    StoredSettings::SetString(NotifiersKey, Text::Join(pieces, "&"));
}

}
