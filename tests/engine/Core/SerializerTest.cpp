/*
 * Checks how described types travel to JSON and back. Each type lists its fields in a static
 * Describe, and FromJson and ToJson work from that list, while ENGINE_ENUM and ENGINE_TYPE make
 * names known for enum values and classes. Pet gathers the field kinds in one record, and the toys
 * cover objects made by name behind an interface.
 */
#include "tests/Support/EngineTest.h"

namespace Engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The values leave a gap, so 3 is a valid EMood without a name.
enum class EMood { Cross = -1, Calm, Playful = 5 };
ENGINE_ENUM(EMood, Cross, Calm, Playful);

struct Bowl {
    // Initial value and declared default differ on purpose: 3 against 9 tells which of them filled
    // an absent member.
    int size = 3;
    int level = 4;

    static void Describe(TypeBuilder<Bowl>& type) {
        type.Field("size", &Bowl::size).Default(9).Field("level", &Bowl::level);
    }
};

template <class T> struct Named {
    std::string name = "Tom";
    T extra{};

    static void Describe(TypeBuilder<Named>& type) { type.Field("name", &Named::name).Field("extra", &Named::extra); }
};

struct Pet : Named<RawJson> {
    int64_t ticks = 0;
    EMood mood = EMood::Calm;
    std::optional<Bowl> bowl = Bowl();
    std::vector<bool> flags{true};
    OrderedMap<EMood, float> weights;

    static void Describe(TypeBuilder<Pet>& type) {
        // The base's fields are described first, and so come first in the written text.
        type.Base<Named<RawJson>>().Field("ticks", &Pet::ticks).Field("mood", &Pet::mood).Field("bowl", &Pet::bowl);
        type.Field("flags", &Pet::flags).Field("weights", &Pet::weights);
    }
};

struct IToy {
    virtual ~IToy() = default;
    virtual int Fun() const = 0;
};

struct ABouncer : Object {
    int height = 1;

    static void Describe(TypeBuilder<ABouncer>& type) {
        type.Field("height", &ABouncer::height).Attribute(std::string("base"));
    }
};
ENGINE_TYPE(ABouncer, Object);

/// The interface comes first, so that the base with the fields is not at the start of the object.
struct RubberBall final : IToy, ABouncer {
    int Fun() const override { return height; }

    static void Describe(TypeBuilder<RubberBall>& type) { type.Attribute(std::string("own")); }
};
ENGINE_TYPE(RubberBall, ABouncer, IToy);

}

TEST(SerializerTest, ARecordKeepsItsOrderAndExactValuesThroughJson) {
    // The ticks are 2^53 + 1, which a double cannot hold. An enum is written as its number when it
    // is a value, but by name when it is a key.
    const std::string text = R"({"name":"Mo","extra":{"a":[1,null]},"ticks":9007199254740993,"mood":-1,"bowl":null,)"
                             R"("flags":[false,true],"weights":{"Playful":0.1,"Cross":2.0}})";
    const Pet pet = FromJson<Pet>(text);
    EXPECT_EQ(pet.extra.text, R"({"a":[1,null]})");
    EXPECT_EQ(pet.ticks, 9007199254740993);
    EXPECT_EQ(ToJson(pet), text);
}

TEST(SerializerTest, TheModesDifferOnAbsentAndUnknownMembers) {
    const std::string text = R"({"MOOD":"playful","bowl":{},"colour":1})";

    const Pet lenient = FromJson<Pet>(text);
    EXPECT_EQ(lenient.mood, EMood::Playful);
    EXPECT_EQ(lenient.name, "Tom");
    // An empty object still makes a Bowl, whose fields keep their initial 3 and 4.
    EXPECT_EQ(ToJson(lenient.bowl), R"({"size":3,"level":4})");

    // Here absent members lose their initial values: size takes its declared 9, and level, which
    // declares none, becomes 0.
    const Pet defaults = FromJson<Pet>(text, EJsonMode::Defaults);
    EXPECT_EQ(defaults.name, "");
    EXPECT_TRUE(defaults.flags.empty());
    EXPECT_EQ(ToJson(defaults.bowl), R"({"size":9,"level":0})");

    EXPECT_THAT([&] { FromJson<Pet>(text, EJsonMode::Strict); }, ThrowsMessage<DataError>(HasSubstr("'colour'")));
}

TEST(SerializerTest, ValuesThatDoNotFitAreRefused) {
    // 2147483648 is one more than an int holds; the last two texts fail as a whole, one being no
    // object and the other no complete JSON.
    for (const char* text : {R"({"bowl":{"size":2147483648}})", R"({"bowl":{"size":1.5}})", R"({"ticks":null})",
                             R"({"mood":"Sleepy"})", R"({"flags":{}})", R"({"name":[]})", "[]", "{"})
        EXPECT_THROW(FromJson<Pet>(text), DataError) << text;
}

TEST(SerializerTest, AListOfMixedTypesIsMadeByName) {
    const std::string text = R"([{"type":"RubberBall","height":6},null])";
    const auto toys = FromJson<std::vector<std::unique_ptr<IToy>>>(text);
    // ABouncer does not lie at the start of RubberBall, so the height arrives only if the pointer
    // is adjusted on the way to the base.
    EXPECT_EQ(toys[0]->Fun(), 6);
    EXPECT_EQ(ToJson(toys), text);
    // ABouncer is a known type but no IToy, so it cannot fill this pointer.
    EXPECT_THROW(FromJson<std::unique_ptr<IToy>>(R"({"type":"ABouncer"})"), DataError);
}

TEST(SerializerTest, ATypeKnowsItsBasesAndInheritsTheirAttributes) {
    const Type& type = RubberBall().GetType();
    EXPECT_EQ(type.Base(), &TypeOf<ABouncer>());
    EXPECT_TRUE(type.Is(TypeOf<IToy>()));
    EXPECT_EQ(Types::Find("Engine::RubberBall", TypeOf<Object>()), &type);
    // The type's own attributes come before those of its base.
    EXPECT_THAT(type.Attributes<std::string>(),
                ElementsAre(testing::Pointee(std::string("own")), testing::Pointee(std::string("base"))));
    EXPECT_EQ(fmt::format("{} {}", EMood::Cross, static_cast<EMood>(3)), "Cross 3");
}

}
