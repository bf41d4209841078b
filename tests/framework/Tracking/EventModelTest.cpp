/*
 * Checks the values that make up a tracking event, mostly by turning text into a value and back.
 * Malformed text does not throw: it gives a fallback value, in several cases with a logged error
 * that the tests collect. The last test grades a text against a configured cell.
 */
#include "framework/Tracking/Config/TrackingConfigField.h"
#include "framework/Tracking/Track.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Tracking {

using testing::ElementsAre;
using testing::HasSubstr;

using EventModelTest = Engine::EngineTest;

TEST_F(EventModelTest, AnIdIsItsDigitsAndPrintsBehindTheGamesId) {
    // Digits are gathered across other characters, so "id-4x2" gives 42. No digits, or a number
    // too large, gives 0.
    for (const auto& [text, number] : {std::pair{"CORE00004", 4}, {"id-4x2", 42}, {"abc", 0}, {"99999999999", 0}})
        EXPECT_EQ(EventId(std::string_view(text)).id, number) << text;
    EventId::InitializeType("QM{0:00000}");
    EXPECT_EQ(CoreEventIds::CORE00007.FullId(), "QM00007");
    // Five digits are a minimum width, so a longer id is printed whole.
    EXPECT_EQ(EventId(123456).FullId(), "QM123456");
}

TEST_F(EventModelTest, ValuesGoThroughTextAndBadTextsGiveMinusOne) {
    EXPECT_EQ(EventValueCollection::FromString("{'EUR':4.99,'coins':25}").ToString(), "{'EUR':4.99,'coins':25}");
    // The empty value in the middle ends the collection, and c is dropped with it.
    EXPECT_EQ((EventValueCollection{{"a", 1}, {}, {"c", 3}}.ToString()), "{'a':1}");
    EXPECT_EQ(EventValue::FromString("'a':'b'"), EventValue("a", -1));
    EXPECT_EQ(EventValue::FromString("'a':1:2"), EventValue("a", -1));
    EXPECT_FALSE(EventValue::FromString(":1").IsValid());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("value format"), HasSubstr("format length"),
                                          "EventValue name cannot be empty! Caller: FromString"));
    EXPECT_THROW(EventValue("a", 1) + EventValue("b", 1), std::domain_error);
}

TEST_F(EventModelTest, LevelPositionsArePaddedAndDimensionsFillUp) {
    // A position of 0 ends the list, so the 5 behind it is not printed.
    EXPECT_EQ(EventLevelInfo(12, 0, 5).ToString(), "0012");
    EXPECT_EQ(EventLevelInfo(1, 2, 12345).ToString(), "0001-0002-12345");
    // Only the first run of digits in a part is brought to four: 12 becomes 0012 and 34 stays.
    EXPECT_EQ(EventLevelInfo::FromString("a12b34-00002").ToString(), "a0012b34-0002");
    EXPECT_FALSE(EventLevelInfo::FromString("1-2-3-4").IsValid());

    // The blank first place counts as free and takes a, c takes the third, and nothing is left for
    // d.
    EXPECT_EQ((EventDimension{" ", "b"}.Append("a").Append("c").Append("d").ToString()), "{a, b, c}");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to add dimension 'd'; no free dimension found."));
}

TEST_F(EventModelTest, ACellGradesAText) {
    using enum ETrackingValidity;
    const std::tuple<const char*, const char*, ETrackingValidity> cases[] = {
        {"shop", "", Invalid},
        {"", "{}", Valid},
        {"", "shop", Invalid},
        {"{win | lose}", "lose", Valid},
        {"{win|lose}", "Lose", Indecisive},
        {"{win|lose}", "", Indecisive},
        {"{reason}", "caught", Indecisive},
    };
    // Spaces around an option are ignored but case is not: "lose" is Valid and "Lose" merely
    // Indecisive.
    for (const auto& [cell, text, grade] : cases)
        EXPECT_EQ(TrackingConfigField::Automatic("feature", cell).Matches(text), grade) << cell << " " << text;
}

}
