/*
 * Checks how definitions written as content are registered at start-up and then found by id, type
 * or name. The fixture writes two hats and a boot, and StartUp runs a database module followed by
 * the definition module, which fills the resolver from the databases. Until that has run,
 * references hold an id but resolve to nothing. The tests then cover lookups, faulty entries,
 * repeated ids and the JSON form of a reference.
 */
#include "framework/Core/Definitions/DefinitionDatabase.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Core {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Refers to its own type, so that two hats can point at each other in a circle.
struct HatDefinition : ADefinition {
    static void Describe(TypeBuilder<HatDefinition>& type) { type.Field("matches", &HatDefinition::matches); }

    DefinitionRef<HatDefinition> matches;
};
ENGINE_TYPE(HatDefinition, ADefinition);

// A second definition type, used to show that a lookup by id or name respects the type asked for.
struct ShoeDefinition : ADefinition {};
ENGINE_TYPE(ShoeDefinition, ADefinition);

struct WordDatabase : ADatabase {};
ENGINE_TYPE(WordDatabase, ADatabase);

class DefinitionsTest : public EngineTest {
protected:
    DefinitionsTest() {
        // Each hat refers to the other, and neither has its id first.
        WriteContent("Wear/Hats.yaml", R"(
            assets:
              Red: {type: HatDefinition, matches: Wear/Hats/Blue, id: 7}
              Blue: {type: HatDefinition, matches: Wear/Hats/Red, id: 8})");
        // Shares the name Red with a hat on purpose, though its id and type differ.
        WriteContent("Wear/Boots/Red.yaml", "{type: ShoeDefinition, id: 9}");
    }

    // The argument is the inside of a YAML list and may be empty. DatabaseModule stands first
    // because DefinitionModule looks up its database while it activates.
    void StartUp(std::string_view databases) {
        Spawn(fmt::format("CoreModuleInitializer: {{modules: [{{type: DatabaseModule, databases: [{}]}}, "
                          "{{type: DefinitionModule}}]}}",
                          databases));
    }
};

TEST_F(DefinitionsTest, DefinitionsInAFolderResolveByIdAndTypeOnceTheModuleHasRun) {
    const DefinitionRef<HatDefinition> red(7);
    EXPECT_FALSE(red.Resolve());
    EXPECT_EQ(red.GetName(), "");
    EXPECT_THAT(DefinitionResolver::All<ADefinition>(), IsEmpty());

    StartUp("{type: DefinitionDatabase, definitions: [Wear/Hats/Red], folders: [Wear]}");

    EXPECT_EQ(red->matches.GetName(), "Blue");
    EXPECT_EQ(red->matches->matches, red);
    // Id 9 belongs to a shoe: a typed reference finds nothing, while the untyped lookup below
    // finds it.
    EXPECT_FALSE(DefinitionRef<HatDefinition>(9).Resolve());
    EXPECT_TRUE(DefinitionResolver::Resolve(9));
    EXPECT_FALSE(DefinitionResolver::Resolve(10));
    EXPECT_FALSE(DefinitionRef<HatDefinition>(Ref<HatDefinition>()).IsValid());
    const auto all = DefinitionResolver::All<ADefinition>();
    // Entries listed by hand come first, so Red (7) leads; the folder then adds Boots/Red (9) and
    // Hats/Blue (8), without repeating Red.
    EXPECT_THAT(std::vector<DefinitionId>(all.begin(), all.end()), ElementsAre(7, 9, 8));
}

TEST_F(DefinitionsTest, ASearchByNameReportsNamesakesOfOtherTypesAndGoesOn) {
    StartUp("{type: DefinitionDatabase, folders: [Wear]}");

    // The search meets the shoe called Red too, reports it and still returns the hat.
    EXPECT_EQ(DefinitionResolver::FindDefinition<HatDefinition>("Red")->Id(), 7);
    // Names are compared with their case, so this matches neither Red.
    EXPECT_FALSE(DefinitionResolver::FindDefinition<HatDefinition>("red"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not find Definition 'Red' of Type HatDefinition, was ShoeDefinition",
                                          "Could not find Definition of name 'red'"));
}

TEST_F(DefinitionsTest, EmptySlotsAreReportedAndTheRestServes) {
    StartUp("{type: WordDatabase, name: First}, null, {type: WordDatabase}, "
            "{type: DefinitionDatabase, definitions: [Wear/Hats/Red, null, Wear/Hats/Blue]}");

    // Indices count from zero, and an empty slot does not stop the entries after it.
    EXPECT_THAT(TakeErrors(), ElementsAre("Database at index 1 is null!",
                                          "Definition Database contains invalid entries! Check log for warnings."));
    EXPECT_THAT(Logged(), Contains("Definition Database entries null at indices: 1"));
    // Of two databases of one type, the first in the list is returned.
    EXPECT_EQ(DatabaseProvider::Get<WordDatabase>()->Name(), "First");
    EXPECT_TRUE(DefinitionResolver::Resolve(8));
}

TEST_F(DefinitionsTest, AMissingDatabaseStopsStartUpWhileARepeatedIdIsLeftOut) {
    StartUp("");
    // The first StartUp has no database at all, so the module at index 1, the second, fails.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find Database of type 'DefinitionDatabase'",
                                          StartsWith("Module 1 (DefinitionModule) failed activation")));

    WriteContent("Wear/Sandals.yaml", "{type: ShoeDefinition, id: 7}");
    StartUp("{type: DefinitionDatabase, folders: [Wear]}");
    // Sandals comes after Hats in the folder, so the hat keeps id 7 and the shoe is dropped.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("The definitions Wear/Hats/Red and Wear/Sandals both have the id 7: the second is left out."));
    EXPECT_EQ(DefinitionResolver::Resolve(7)->Name(), "Red");
    EXPECT_TRUE(DefinitionResolver::Resolve(8));
}

TEST_F(DefinitionsTest, JsonHoldsTheIdAndOnlyContentMayNameAFile) {
    using HatRef = DefinitionRef<HatDefinition>;
    // A reference is written as its id alone, never as a path or name.
    EXPECT_EQ(ToJson(HatRef(7)), R"({"id":7})");
    EXPECT_EQ(FromJson<HatRef>(R"({"id":7})").Id(), 7);
    EXPECT_EQ(FromJson<HatRef>("7", EJsonMode::Content).Id(), 7);
    // A path is accepted in content mode alone, and there it must lead to a definition of the
    // right type.
    EXPECT_THROW(FromJson<HatRef>(R"("Wear/Hats/Red")"), DataError);
    EXPECT_THROW(FromJson<HatRef>(R"("Wear/Boots/Red")", EJsonMode::Content), DataError);

    // Without an id in the file there is nothing for the reference to hold, so reading it throws.
    WriteContent("Nameless.yaml", "type: HatDefinition");
    EXPECT_THROW(FromJson<HatRef>(R"("Nameless")", EJsonMode::Content), DataError);
}

}

}
