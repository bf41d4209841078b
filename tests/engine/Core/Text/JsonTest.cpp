/*
 * Checks the JSON value type by parsing text, reading values and writing them again. Numbers must
 * keep their exact digits, conversions must lose nothing, and bad input must throw DataError from
 * Parse while TryParse gives nothing.
 */
#include "engine/Core/Text/Json.h"

#include <gmock/gmock.h>

namespace Engine {

TEST(Json, KeepsOrderAndExactNumbersThroughText) {
    // Neither big integer fits a double, and 1.50 must keep its last zero.
    const std::string text = R"({"z":9007199254740993,"a":[18446744073709551615,-1,1.50,null,true],"":"ç\n\"\u0001"})";
    const Json json = Json::Parse(text);

    EXPECT_EQ(json.ToString(), text);
    EXPECT_EQ(json.Find("z")->AsInt(), 9007199254740993);
    EXPECT_EQ(json.Find("a")->Items()[0].AsUnsigned(), UINT64_MAX);
    // A repeated key keeps its first place but takes the last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").ToString(), R"({"a":3,"b":2})");
}

TEST(Json, IndentsByTwoSpaces) {
    EXPECT_EQ(Json::Parse(R"({"a":[1,{}],"b":[]})").ToString(EJsonLayout::Indented),
              "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": []\n}");
}

TEST(Json, WritesWhatItCanReadBack) {
    // A float is written with the shortest digits that give it back, so 0.1f is not 0.10000000149.
    // JSON has no infinity, hence the string; a lone \xC3 begins a character that never ends.
    const Json json = Json::List({0.1f, 2.0, 1e30f, -INFINITY, "cut \xC3"});
    EXPECT_EQ(json.ToString(), "[0.1,2.0,1e+30,\"-Infinity\",\"cut \uFFFD\"]");
    EXPECT_EQ(Json::Parse(json.ToString()).Items()[3].AsFloat(), -INFINITY);
}

TEST(Json, RefusesWhatIsNotJson) {
    for (const char* text : {"", "{", "[1,]", "{} {}", "{a:1}", "01", "1e999", "\"\xFF\""}) {
        EXPECT_THROW(Json::Parse(text), DataError) << text;
        EXPECT_FALSE(Json::TryParse(text)) << text;
    }
    // The brackets balance, so it is the depth that is refused, before recursion could exhaust the
    // stack.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, ConvertsOnlyWithoutLoss) {
    EXPECT_EQ(Json::Parse("3.0").AsInt(), 3);
    EXPECT_EQ(Json("12").AsInt(), 12);
    // The two long numbers lie just outside int64_t at either end.
    for (const char* text : {"3.5", "9223372036854775808", "-9223372036854775809", "true", "null", "[1]"})
        EXPECT_THROW(Json::Parse(text).AsInt(), DataError) << text;
    EXPECT_THROW(Json(-1).AsUnsigned(), DataError);
    EXPECT_THROW(Json(1e300).AsFloat(), DataError);
}

TEST(Json, SaysWhereAValueIsWrong) {
    const std::string file = "Props/Crate.yaml";
    Json value = "heavy";
    // The value points to the file's name, which must outlive it.
    value.where = {&file, 7};

    EXPECT_THAT([&] { value.AsFloat(); },
                testing::ThrowsMessage<DataError>(R"(Props/Crate.yaml:7: Expected a number, found "heavy".)"));
}

TEST(Json, ComparesByMeaning) {
    EXPECT_TRUE(Json::Parse(R"({"a":1,"b":[2]})") == Json::Parse(R"({"b":[2.0],"a":1})"));
    // As doubles these two would be equal.
    EXPECT_FALSE(Json::Parse("9007199254740993") == Json::Parse("9007199254740992"));
    EXPECT_FALSE(Json::Parse(R"({"a":null})") == Json::Parse(R"({"b":null})"));
    EXPECT_FALSE(Json(1) == Json("1"));
}

}
