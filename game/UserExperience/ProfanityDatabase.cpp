/*
 * Checks a text against listed words and, on request, against a set of characters. Text and words
 * are lowered and decoded to code points first, so that one index step is one character when the
 * neighbours of a match are tested.
 */
#include "game/UserExperience/ProfanityDatabase.h"

#include "engine/Core/Text/Text.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(ProfanityDatabase, Velmor::Core::ADatabase);

namespace {

// Decides what continues a word: 'é' and '_' do, '-' and '×' do not.
bool IsWordCharacter(char32_t character) {
    if (character < 0x80) return std::isalnum(static_cast<int>(character)) || character == '_';
    // The alphabets lie between the accented Latin letters and the general punctuation.
    return character >= U'À' && character < U'\u2000' && character != U'×' && character != U'÷';
}

bool ContainsWholeWord(std::u32string_view text, std::u32string_view word) {
    // Otherwise an empty entry in the list would reject an empty text.
    if (word.empty()) return false;
    // A match inside a longer word does not end the search: "cat" in "concat cat" fails at 3 and
    // succeeds at 7.
    for (size_t start = text.find(word); start != text.npos; start = text.find(word, start + 1)) {
        const size_t end = start + word.size();
        const bool startsWord = start == 0 || !IsWordCharacter(text[start - 1]);
        const bool endsWord = end == text.size() || !IsWordCharacter(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

}

void ProfanityDatabase::Describe(TypeBuilder<ProfanityDatabase>& type) {
    type.Field("profanityList", &ProfanityDatabase::profanityList)
        .Field("specialCharacters", &ProfanityDatabase::specialCharacters);
}

bool ProfanityDatabase::IsTextSafe(std::string_view text, bool filterSpecialCharacters) const {
    const std::u32string characters = Text::Decode(Text::ToLower(text));
    if (filterSpecialCharacters && characters.find_first_of(Text::Decode(specialCharacters)) != characters.npos)
        return false;
    return std::ranges::none_of(profanityList, [&](const std::string& word) {
        return ContainsWholeWord(characters, Text::Decode(Text::ToLower(word)));
    });
}

}
