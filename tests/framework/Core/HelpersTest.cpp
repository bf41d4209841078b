/*
 * Checks the helpers for finding types, searching lists, keeping a sorted list and parsing query
 * strings. A small family of animals, registered with the engine's type system, gives the type
 * searches an abstract base, a template form, interfaces and attributes to tell apart. The
 * remaining tests work on plain values and need no setup.
 */
#include "framework/Core/Data/SortedList.h"
#include "framework/Core/Extensions/AssemblyExtensions.h"
#include "framework/Core/Extensions/CollectionExtensions.h"
#include "framework/Core/Utility/HttpUtility.h"

#include <gmock/gmock.h>

namespace Velmor::Core {

using namespace Engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Loudness {
    int value;
};

// Serves as an interface template; Tabby implements two forms of it, so one type must be reported
// twice.
template <class Food> struct IEater {
    virtual ~IEater() = default;
};

struct AAnimal : Object {
    virtual std::string Call() const = 0;
};

// The attribute sits on this template form, so Tabby has it by inheritance alone. The first
// argument of the form Tabby uses contains a comma itself, which tests how arguments are split.
template <class Kind, class Home> struct Pet : AAnimal {
    static void Describe(TypeBuilder<Pet>& type) { type.template Base<AAnimal>().Attribute(Loudness{1}); }
    std::string Call() const override { return "meow"; }
};

struct Tabby : Pet<std::pair<int, char>, bool>, IEater<int>, IEater<float> {};

struct Lion : AAnimal {
    static void Describe(TypeBuilder<Lion>& type) { type.Attribute(Loudness{9}); }
    std::string Call() const override { return "roar"; }
};

ENGINE_TYPE(AAnimal, Object);
ENGINE_TYPE(Tabby, Pet<std::pair<int, char>, bool>, IEater<int>, IEater<float>);
ENGINE_TYPE(Lion, AAnimal);

// Takes the list by value, so the animals it owns are destroyed on return.
std::string CallsOf(auto animals) {
    std::string calls;
    for (const std::unique_ptr<AAnimal>& animal : animals) calls += animal->Call() + " ";
    return calls;
}

TEST(TypeSearchTest, TypesAreFoundByBaseAndAttributeAndOnlyPlainConcreteOnesAreMade) {
    using namespace AssemblyExtensions;
    EXPECT_THAT(GetTypesOfBaseType<AAnimal>(IsInstantiable), ElementsAre(&TypeOf<Lion>(), &TypeOf<Tabby>()));
    // The third type is the form of Pet that Tabby derives from, which IsInstantiable leaves out
    // above.
    EXPECT_THAT(GetTypesOfBaseType<AAnimal>(), SizeIs(3));
    // The base itself is included on request, and then comes first.
    EXPECT_EQ(GetTypesOfBaseType<AAnimal>({}, true).front(), &TypeOf<AAnimal>());
    // False ignores inherited attributes: Lion and the Pet form count, Tabby does not.
    EXPECT_THAT(GetTypesWithAttribute<Loudness>(false), SizeIs(2));

    EXPECT_EQ(CallsOf(AssemblyExtensions::Instantiate<AAnimal>()), "roar meow ");
    EXPECT_EQ(CallsOf(InstantiateWithAttribute<AAnimal, Loudness>(false)), "roar ");
    // With inheritance on, Tabby's 1 passes the filter and Lion's 9 does not.
    EXPECT_EQ(CallsOf(InstantiateWithAttribute<AAnimal, Loudness>(true, [](auto& it) { return it.value < 5; })),
              "meow ");

    EXPECT_TRUE(TypeExtensions::IsSameOrSubclassOf(TypeOf<Tabby>(), "AAnimal"));
    // Interfaces do not count as base classes here.
    EXPECT_FALSE(TypeExtensions::IsSameOrSubclassOf(TypeOf<Tabby>(), TypeOf<IEater<int>>()));
}

TEST(TypeSearchTest, FormsOfATemplateAreReportedWithTheirArguments) {
    std::vector<std::string> found;
    const auto note = [&](const Type& type, auto& arguments) {
        found.push_back(fmt::format("{}: {}", type.Name(), fmt::join(arguments, " and ")));
    };

    AssemblyExtensions::GetSubTypesOfGenericInterface("IEater", note);
    AssemblyExtensions::GetSubTypesOfGenericType("Pet", note, AssemblyExtensions::IsInstantiable);

    // Forms are sorted by argument, float before int, although Tabby declares int first. The pair
    // stays one argument despite its inner comma.
    EXPECT_THAT(found, ElementsAre("Tabby: float", "Tabby: int", "Tabby: pair<int, char> and bool"));
    // Lion is not a template, which is an error rather than an empty result.
    EXPECT_THROW(AssemblyExtensions::GetSubTypesOfGenericType("Lion", note), std::invalid_argument);
}

TEST(CollectionsTest, SearchesGoFromTheRightEndAndOnlySomeMatchAnEmptyReference) {
    const std::vector numbers{1, 2, 3, 4, 5};
    const auto isEven = [](int number) { return number % 2 == 0; };
    EXPECT_EQ(ListUtility::TryFind(numbers, isEven), &numbers[1]);
    EXPECT_EQ(ListUtility::Last(numbers, isEven), &numbers[3]);
    EXPECT_EQ(ListUtility::TryFindIndex(numbers, 9), std::nullopt);
    EXPECT_THAT(ListUtility::FindAll(numbers, isEven), ElementsAre(2, 4));
    EXPECT_THAT(ListUtility::SelectIf(numbers, isEven, std::negate()), ElementsAre(-2, -4));

    Object object;
    const std::vector<Ref<Object>> objects{nullptr, object};
    // TryFindIndex compares plainly and finds the empty reference at 0, whereas Contains never
    // matches an empty one.
    EXPECT_EQ(ListUtility::TryFindIndex(objects, Ref<Object>()), 0);
    EXPECT_FALSE(CollectionExtensions::Contains(objects, Ref<Object>()));
    EXPECT_EQ(CollectionExtensions::IndexOf(objects, &object), 1);
}

TEST(CollectionsTest, ASortedListKeepsEqualsInTheOrderTheyCame) {
    SortedList<std::string, decltype([](auto& a, auto& b) { return a.size() < b.size(); })> words;
    for (const char* word : {"ox", "a", "cat", "by", "at"}) words.AddSorted(word);

    // "no" is as long as "ox", so the ordering calls them equal; removal must compare the words
    // themselves.
    EXPECT_FALSE(words.Remove("no"));
    EXPECT_TRUE(words.Remove("by"));
    EXPECT_THAT(std::vector(words.begin(), words.end()), ElementsAre("a", "ox", "at", "cat"));
}

TEST(QueryTest, OnlyWholePairsCountAndTheyAreDecodedAfterSplitting) {
    using HttpUtility::Query;
    // Leading question marks go, and pairs without a name or value are skipped. Only the first
    // equals sign splits, so d is "4=5", and the later a replaces the earlier.
    EXPECT_EQ(HttpUtility::ParseQueryString("??a=1&b=&=3&c&&d=4=5&a=6"), (Query{{"a", "6"}, {"d", "4=5"}}));
    // The encoded equals sign in the name does not split it, a plus stays a plus, and x from the
    // text overrides the given default.
    EXPECT_EQ(HttpUtility::ParseQueryString("k%3D?=%C3%BC%20+&x=2", {{"x", "1"}}), (Query{{"x", "2"}, {"k=?", "ü +"}}));
}

}

}
