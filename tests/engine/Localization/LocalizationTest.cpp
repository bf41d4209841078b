/*
 * Checks translated text against small string tables that the fixture writes for the languages en
 * and tr before each test. The tr table has a single entry and there is no Shop table beside it,
 * so the other lookups have to fall back to English. SignPost takes a LocalizedString through
 * enabling, disabling and language changes, and its list of shown texts tells which changes
 * reached it.
 */
#include "engine/Localization/LocalizedString.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

using testing::ElementsAre;
using testing::HasSubstr;

class SignPost final : public Component {
public:
    static void Describe(TypeBuilder<SignPost>& type) { type.Field("caption", &SignPost::caption); }

    LocalizedString caption;
    std::vector<std::string> shown;

private:
    void OnEnable() override { caption.SubscribeWhileEnabled(this, &SignPost::Show); }
    void Show(const std::string& text) { shown.push_back(text); }
};

ENGINE_TYPE(SignPost, Component);

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        WriteContent("Text/en/Main.yaml", R"(
            type: StringTable
            entries:
              Level: Level
              Are you ready?: Ready?
              GREETING: "{name} has {count} {x} {{count}")");
        WriteContent("Text/en/Shop.yaml", "{type: StringTable, entries: {TITLE: Shop}}");
        WriteContent("Text/tr/Main.yaml", "{type: StringTable, entries: {Level: Seviye}}");
    }
};

TEST_F(LocalizationTest, EnglishSuppliesWhatAnotherLanguageLacks) {
    Localization::SetLanguage("tr");

    EXPECT_EQ(Localization::Translate("Level"), "Seviye");
    EXPECT_EQ(Localization::Translate("Are you ready?"), "Ready?");
    EXPECT_EQ(LocalizedString("Shop", "TITLE").GetAsync().Result(), "Shop");
    // With no entry in either language, the key itself comes back as the text.
    EXPECT_EQ(Localization::Translate("Museum"), "Museum");
}

TEST_F(LocalizationTest, FillsTheVariablesItIsGivenAndLeavesOtherBracesAlone) {
    // Values go in once and are not scanned again, so the name stays as the text {count}. {x} has
    // no value and is left alone. In {{count} only the inner {count} is replaced, which leaves one
    // brace before the 3.
    EXPECT_EQ(LocalizedString("Main", "GREETING").Get({{"name", "{count}"}, {"count", 3}}), "{count} has 3 {x} {3");
}

TEST_F(LocalizationTest, AnUnknownKeyIsAnErrorInContentAndInCode) {
    WriteContent("Post.yaml", "name: Post\nSignPost: {caption: Shop/TITEL}");
    EXPECT_THAT(Content::LoadEverything(), ElementsAre(testing::AllOf(HasSubstr("Post.yaml:2"), HasSubstr("TITEL"))));

    EXPECT_EQ(LocalizedString("Main", "GONE").Get(), "GONE");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Text/en/Main.yaml")));
    EXPECT_EQ(LocalizedString().Get(), "");
}

TEST_F(LocalizationTest, ASubscriberFollowsTheLanguageOnlyWhileEnabled) {
    SignPost& post = *Spawn("SignPost: {caption: Level}").GetComponent<SignPost>();
    Localization::SetLanguage("tr");
    // Setting the same language again must not notify, or Seviye would be listed twice.
    Localization::SetLanguage("tr");
    post.SetEnabled(false);
    Localization::SetLanguage("en");
    EXPECT_THAT(post.shown, ElementsAre("Level", "Seviye"));

    // Enabling delivers the current text at once, which is why Level is heard again before the
    // switch to tr.
    post.SetEnabled(true);
    Localization::SetLanguage("tr");
    EXPECT_THAT(post.shown, ElementsAre("Level", "Seviye", "Level", "Seviye"));
}

}
