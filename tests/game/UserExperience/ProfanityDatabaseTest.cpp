/*
 * Checks names against a small word list, where a match needs a whole word or phrase and ignores
 * case, also in Cyrillic.
 */
#include "game/UserExperience/ProfanityDatabase.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using ProfanityDatabaseTest = EngineTest;

TEST_F(ProfanityDatabaseTest, OnlyWholeListedWordsAreRefusedInAnyCase) {
    WriteContent("Words.yaml", R"({type: ProfanityDatabase, profanityList: [dog, bad cat, пёс, ""]})");
    const auto& words = Content::Load<ProfanityDatabase>("Words");

    for (const char* name : {"DOG", "Mr.Dog!", "dogma dog", "a Bad Cat", "ПЁС"})
        EXPECT_FALSE(words.IsTextSafe(name, false)) << name;
    // The list's blank entry must not match, or the empty name would be refused. In "dogé" the
    // accented letter continues the word, so "dog" does not end there.
    for (const char* name : {"", "Dogma", "hotdog", "dogé", "пёсик", "<Tom>"})
        EXPECT_TRUE(words.IsTextSafe(name, false)) << name;
    // The second argument adds a check on characters: "<Tom>" passed without it, while letters, a
    // hyphen and a digit pass with it.
    EXPECT_FALSE(words.IsTextSafe("<Tom>", true));
    EXPECT_TRUE(words.IsTextSafe("Tom-2", true));
}

}
