/*
 * Tests how content files become entities, components and assets. Two small types, an asset and a
 * component that refers to assets, entities and its own kind, are described to the engine so that
 * YAML and JSON can fill their fields by name. The fixture writes one template, and the tests
 * build scenes from it, clone it, refer to it and break it. Mistakes are gathered through
 * Content::LoadEverything, which answers a list of messages and doesn't throw at the first.
 */
#include "engine/Content/Bindings.h"
#include "engine/Core/Storage/Files.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

struct Paint final : Asset {
    Color color;
    float gloss = 0;
    // Refers to its own type, so that assets can form a loop.
    Ref<Paint> primer;

    static void Describe(TypeBuilder<Paint>& type) {
        type.Field("color", &Paint::color).Field("gloss", &Paint::gloss).Field("primer", &Paint::primer);
        // A .paint file holds nothing but a JSON number, which becomes the gloss: "0.25" gives
        // 0.25.
        type.Attribute(FileImporter{".paint", [](Asset& asset, std::string bytes) {
                                        static_cast<Paint&>(asset).gloss = Json::Parse(bytes).AsFloat();
                                    }});
    }
    // Refuses values the type can't accept; the error is then reported with the file and line of
    // the asset. A gloss of exactly 1 is still allowed.
    void OnFieldsChanged() override {
        if (gloss > 1) throw DataError("Too glossy.");
    }
};
ENGINE_TYPE(Paint, Asset);

struct Turnstile final : Component {
    Ref<Transform> arms;
    float lockSeconds = 1.5f;
    Ref<Paint> paint;
    Ref<Turnstile> next;
    // Calls that are written in the file as text, such as Turnstile.Lock(9), and are made when
    // onPassed is called.
    Bindings onPassed;

    void Lock(float seconds) { lockSeconds = seconds; }

    static void Describe(TypeBuilder<Turnstile>& type) {
        type.Field("arms", &Turnstile::arms).Field("lockSeconds", &Turnstile::lockSeconds);
        type.Field("paint", &Turnstile::paint).Field("next", &Turnstile::next).Field("onPassed", &Turnstile::onPassed);
        // Bindings find methods by the names given here; one that isn't described is an error when
        // the file is read.
        type.Method("Lock", &Turnstile::Lock);
    }
};
ENGINE_TYPE(Turnstile, Component);

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        // `arms` names an entity two levels down. The colour is a parameter with a default, so an
        // instance that gives none gets red.
        WriteContent("Props/Turnstile.yaml", R"(
            params: {colour: "#FF0000"}
            Turnstile: {arms: Arms, paint: {color: $colour}, onPassed: [Turnstile.Lock(9), Arms.SetActive(false)]}
            children:
              - {name: Post, children: [{name: Arms, at: [0, 1, 0]}]}
        )");
    }
};

}

TEST_F(ContentTest, InstancesOfATemplateTakeParametersAndOverridesAndKeepTheirOwnReferences) {
    // `next: Out` names a sibling that is written further down, so references can be resolved only
    // once all the entities exist. Out changes its colour through the parameter, its gloss through
    // the component and its arms through the override.
    const Entity& hall = Spawn(R"(
        children:
          - {template: Props/Turnstile, name: In, at: [4, 9], Turnstile: {lockSeconds: 2, next: Out}}
          - template: Props/Turnstile
            name: Out
            with: {colour: "#0000FF"}
            Turnstile: {paint: {gloss: 0.5}}
            override:
              Arms: {scale: 2, children: [{name: Sign}]}
          - {template: Props/Turnstile, name: Spare}
    )");
    const auto turnstiles = hall.GetComponentsBelow<Turnstile>();
    const Turnstile& in = *turnstiles[0];
    const Turnstile& out = *turnstiles[1];
    // Two numbers in `at` are x and z: [4, 9] puts the instance at (4, 0, 9), and the arms sit 1
    // above it.
    EXPECT_EQ(in.arms->Position(), Vec3(4, 1, 9));
    EXPECT_EQ(in.lockSeconds, 2);
    EXPECT_EQ(in.next, &out);
    EXPECT_EQ(out.arms->GetEntity().Find("Sign")->GetTransform().Scale(), Vec3(2));
    // Blue comes from the parameter and 0.5 from the instance's own field, both merged into the
    // template's paint.
    EXPECT_EQ(ToJson(*out.paint), R"({"name":"Paint","color":"#0000FFFF","gloss":0.5,"primer":null})");
    EXPECT_EQ(in.paint, turnstiles[2]->paint) << "An asset written in place is shared by the instances.";

    // Runs both bindings of the template on Out's own parts: its lock goes to 9 and its arms are
    // switched off, while those of In stay on.
    out.onPassed();
    EXPECT_EQ(out.lockSeconds, 9);
    EXPECT_FALSE(out.arms->GetEntity().IsActive());
    EXPECT_TRUE(in.arms->GetEntity().IsActive());
}

TEST_F(ContentTest, ACloneRemapsInnerReferencesOnlyAndAComponentGoesThroughJson) {
    // `Turnstile:` without a value still adds the component, with its defaults.
    const Entity& hall =
        Spawn("children: [{template: Props/Turnstile, Turnstile: {next: Other}}, {name: Other, Turnstile: }]");
    const Turnstile& original = *hall.GetComponentBelow<Turnstile>();
    Turnstile& copy = Instantiate(original, original.arms->GetEntity());
    // `arms` lies inside what was copied and so points to the copy's own arms. `next` lies outside
    // and stays with the original's target.
    EXPECT_EQ(&copy.arms->GetEntity(), copy.GetEntity().Find("Post/Arms"));
    EXPECT_EQ(copy.next, original.next);

    Turnstile& twin = original.GetEntity().AddComponent<Turnstile>([](Turnstile&) {});
    const std::string text = ToJson(copy);
    EXPECT_THAT(text, StartsWith(R"({"enabled":true,"arms":"./Post/Arms","lockSeconds":1.5,"paint":{"type":"Paint")"));
    // Paths in JSON start at the component's entity: "./" goes down from it and "../" starts at
    // its parent.
    ReadJson(twin, R"({"arms":"./Post/Arms","next":"../Other"})");
    EXPECT_EQ(twin.arms, original.arms);
    // Emptied first, so that the same text can come out again only if ReadJson restores both
    // references.
    copy.arms = nullptr;
    copy.next = nullptr;
    ReadJson(copy, text);
    EXPECT_EQ(ToJson(copy), text);
}

TEST_F(ContentTest, AssetsComeFromFilesBundlesAndImportersAndMayReferToEachOther) {
    // Base takes over Gold's type and colour through the YAML merge key and sets another primer.
    // Each is the other's primer, so neither can be finished before the other has begun.
    WriteContent("Paints.yaml", R"(
        assets:
          Gold: &gold {type: Paint, color: "#FFC42E", primer: Paints/Base}
          Base: {<<: *gold, primer: Paints/Gold}
    )");
    // An asset may also build on another one: the colour is Gold's, while gloss and primer are its
    // own. It takes its name from the file.
    WriteContent("Paints/Shiny.yaml", "{template: Paints/Gold, gloss: 1, primer: Raw}");
    WriteContent("Raw.paint", "0.25");
    // A reference to its own template is legal, as it includes nothing; only a template that is
    // built out of itself is an error.
    WriteContent("Loop.yaml", "Turnstile: {next: {template: Loop}}");
    // A file with an ending that nobody imports is passed over: it is neither listed nor reported.
    WriteContent("Paints/README.md", "# What each paint is for");

    const Paint& gold = Content::Load<Paint>("Paints/Gold");
    const Paint& shiny = Content::Load<Paint>("Paints/Shiny");
    EXPECT_EQ(gold.primer->primer, &gold);
    EXPECT_EQ(shiny.Name(), "Shiny");
    EXPECT_EQ(shiny.color, gold.color);
    EXPECT_EQ(shiny.primer->gloss, 0.25f);
    // The order counts here: the bundle's assets as they are written, then the file in the folder.
    EXPECT_THAT(Content::List("Paints"), ElementsAre("Paints/Gold", "Paints/Base", "Paints/Shiny"));
    EXPECT_FALSE(Content::TryLoad<Paint>("Paints/Silver"));
    EXPECT_THAT(Content::LoadEverything(), IsEmpty());
}

TEST_F(ContentTest, TheFilesOfABuiltSceneAreLetGoAndReadAgainForTheNext) {
    WriteContent("Hall.scene.yaml", "entities: [{template: Props/Turnstile, name: In}]");
    // The built scene is a temporary that is gone when the statement ends, and the number is
    // copied out before. By the next call nothing holds the template's file any more.
    const auto lockSeconds = [] {
        return Content::BuildScene("Hall")->Roots().front()->GetComponentBelow<Turnstile>()->lockSeconds;
    };
    EXPECT_EQ(lockSeconds(), 1.5f);
    // Changed behind the content's back, as the next scene will find it.
    Files::Replace(folder / "content" / "Props/Turnstile.yaml", "Turnstile: {lockSeconds: 3}");
    EXPECT_EQ(lockSeconds(), 3);
}

TEST_F(ContentTest, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Turnstyle: {}", "no component called 'Turnstyle'"},
        {"Turnstile: {lockSecs: 2}", "no field 'lockSecs'"},
        {"Turnstile: {lockSeconds: long}", "long"},
        {"Turnstile: {arms: Legs}", "no entity 'Legs'"},
        {"Turnstile: {next: Post}\nchildren: [{name: Post}]", "has no Turnstile"},
        {"Turnstile: {arms: Arm}\nchildren: [{name: Arm}, {name: Arm}]", "Several entities"},
        {"Turnstile: {paint: Paints/None}", "no asset 'Paints/None'"},
        {"Turnstile: {paint: Props/Turnstile}", "no asset 'Props/Turnstile'"},
        {"Turnstile: {paint: {type: Turnstile}}", "no Paint called"},
        {"Turnstile: {paint: {gloss: 2}}", "Too glossy"},
        {"Turnstile: {onPassed: .Open}", "no described method 'Open'"},
        {"Turnstile: {onPassed: .Lock(soon)}", "soon"},
        {"Turnstile: {onPassed: .Lock}", "takes an argument"},
        {"position: [1, 2]", "no 'position'"},
        {"at: [1, 2, 3, 4]", "Expected 3 numbers"},
        {"layer: Roof", "no layer 'Roof'"},
        {"tag: $kind", "not among this file's params"},
        {"name: Again", "written twice"},
        {"children: [{template: Bad}]", "includes itself"},
        {"template: Bad", "includes itself"},
        {"children: [{template: Props/Gate}]", "no template 'Props/Gate'"},
        {"children: [{template: Props/Turnstile, with: {color: red}}]", "no parameter 'color'"},
        {"children: [{template: Props/Turnstile, override: {Legs: {}}}]", "no entity 'Legs'"},
        {"children: [3]", "3"},
        {"tag: *nowhere", "no anchor"},
        {"tag: a: b", "not YAML"},
    };
    for (const auto& [line, message] : mistakes) {
        WriteContent("Bad.yaml", std::string("name: Bad\n") + line);
        // Exactly one message is expected, so a mistake must not cause others after it or spoil
        // the fixture's own template.
        EXPECT_THAT(Content::LoadEverything(), ElementsAre(AllOf(StartsWith("Bad.yaml:2: "), HasSubstr(message))))
            << line;
    }
}

TEST_F(ContentTest, HostileFilesAreErrorsAndNotCrashes) {
    // Small as text and huge when expanded: a0 has 8 items and each of the 11 further levels
    // repeats the one before 6 times, so a11 alone stands for 8 * 6^11, about 2.9 billion items.
    std::string bomb = "a0: &a0 [x, x, x, x, x, x, x, x]\n";
    for (int i = 1; i < 12; ++i)
        bomb += fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}]\n", i, i - 1);
    // In turn: an empty file, very deep nesting, the bomb, bytes that are not text, two documents
    // in one file, assets that are no map, and an empty key. The length 3 is given because the
    // text has a zero in it, which would otherwise end it.
    for (const std::string& text : {std::string(), std::string(5000, '['), bomb, std::string("\xFF\0{", 3),
                                    std::string("a: 1\n---\nb: 2"), std::string("assets: 3"), std::string("\"\": 1")}) {
        WriteContent("Bad.yaml", text);
        EXPECT_THAT(Content::LoadEverything(), ElementsAre(StartsWith("Bad.yaml:"))) << text.substr(0, 20);
    }
}

}
