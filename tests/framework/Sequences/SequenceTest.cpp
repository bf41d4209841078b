/*
 * Checks which entries a sequence hands out, what it stores and which entries it refuses. The
 * first test runs a table of configurations, each on a new sequence that is called five times. The
 * others look at the stored settings after two calls and at the errors logged on construction.
 */
#include "framework/Sequences/Sequence.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Sequences {

using namespace Engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using SequenceTest = EngineTest;

TEST_F(SequenceTest, TheOptionsDecideWhatFiveCallsHandOut) {
    struct Case {
        std::string entries; ///< The evaluator rejects an "x".
        SequenceConfig config;
        std::string handedOut; ///< "-" is the empty result.
        int remaining;
    };
    // Without wrapping, results are subtracted from the entries: 3 - 5 = -2 in the first row, and
    // 3 - 2 = 1 in the second, where x blocks the end. Indices out of range are clamped, so a
    // start of 9 means C and -4 means A, while a start behind the end leaves nothing. With
    // autoExhaust the second A of "ABAC" is passed over, as A is already used up.
    for (const Case& each : std::initializer_list<Case>{
             {"ABC", {}, "ABCCC", -2},
             {"ABx", {}, "AB---", 1},
             {"AxC", {.endIndex = 7}, "ACCCC", -2},
             {"ABC", SequenceConfig::Empty, "AAAAA", -2},
             {"ABx", {.wrapAround = true}, "ABABA", 3},
             {"ABAC", {.wrapAround = true, .autoExhaust = true}, "ABC--", 1},
             {"ABC", {.continuous = false, .autoExhaust = true}, "ABC--", 0},
             {"ABCD", {.wrapAround = true, .startIndex = 1, .endIndex = 2}, "BCBCB", 2},
             {"ABC", {.startIndex = 2, .endIndex = 0}, "-----", -1},
             {"ABC", {.wrapAround = true, .startIndex = 9}, "CCCCC", 1},
             {"ABC", {.wrapAround = true, .startIndex = -4}, "ABCAB", 3},
             {"", {.wrapAround = true}, "-----", 0},
         }) {
        SCOPED_TRACE(each.entries + " " + each.config.ToString());
        Sequence<char> sequence("Test", {each.entries.begin(), each.entries.end()}, each.config,
                                [](const SequenceEntry<char>& entry) { return entry.Data != 'x'; });
        std::string handedOut;
        for (int call = 0; call < 5; ++call) {
            const SequenceResult<char> result = sequence.GetNextEntry();
            handedOut += result ? result.data : '-';
        }
        EXPECT_EQ(handedOut, each.handedOut);
        EXPECT_EQ(sequence.RemainingCount(), each.remaining);
    }
}

TEST_F(SequenceTest, AutoSaveStoresThePositionBeforeTheCallAndTheExhaustedIds) {
    using Entry = Core::DefinitionRef<Core::ADefinition>;
    Sequence<Entry> sequence("Hats", {Entry(30), Entry(10), Entry(20)}, {.autoExhaust = true, .autoSave = true});
    sequence.GetNextEntry();
    sequence.GetNextEntry();

    // The second call moved on from position 1, and that is the position stored. The ids, in
    // contrast, already include the 10 it handed out.
    EXPECT_EQ(StoredSettings::GetInt("Sequence_Hats_index"), 1);
    EXPECT_EQ(StoredSettings::GetString("Sequence_Hats_returns"), "30,10");
}

TEST_F(SequenceTest, EmptyReferencesAreLoggedAndLeftOut) {
    Sequence<Ref<Object>> sequence("Toys", {nullptr, this, nullptr});

    // The list is checked from back to front, and the indices are those of the list as it was
    // passed in.
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Sequence 'Toys' initialized where Entries[2] is null!"),
                                          EndsWith("Entries[0] is null!")));
    EXPECT_EQ(sequence.TotalCount(), 1);
    EXPECT_EQ(sequence.GetNextEntry().data, this);
}

}

}
