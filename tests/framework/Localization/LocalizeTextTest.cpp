/*
 * Checks how translated text reaches a label. The fixture writes one table for English and one for
 * Turkish, with the same key Cat, so the label's text shows which language was read last. A
 * LocalizeText component keeps following the language, whereas AssignLocaAsync writes a single
 * time.
 */
#include "framework/Localization/LocalizeText.h"
#include "framework/Localization/LocalizationUtility.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Localization {

using namespace Engine;

namespace {

class LocalizeTextTest : public EngineTest {
protected:
    LocalizeTextTest() {
        WriteContent("Text/en/Main.yaml", "{type: StringTable, entries: {Cat: cat}}");
        WriteContent("Text/tr/Main.yaml", "{type: StringTable, entries: {Cat: kedi}}");
    }
};

TEST_F(LocalizeTextTest, ALabelFollowsTheLanguageOnlyWhileTheComponentIsEnabled) {
    const Entity& entity = Spawn("{Label: {}, LocalizeText: {text: ., localizedString: Cat}}");
    const Ref<LocalizeText> localize = entity.GetComponent<LocalizeText>();
    std::string updates;
    localize->OnTextUpdate.Subscribe(this, [&](Label& label) { updates += label.GetText() + " "; });

    localize->SetEnabled(false);
    Engine::Localization::SetLanguage("tr");
    EXPECT_EQ(entity.GetComponent<Label>()->GetText(), "cat");

    // Enabling catches up with the switch that was missed, which gives the first update, kedi. The
    // initial cat came before the subscription and is not recorded.
    localize->SetEnabled(true);
    Engine::Localization::SetLanguage("en");
    EXPECT_EQ(updates, "kedi cat ");
}

TEST_F(LocalizeTextTest, AnAssignedTextIsWrittenOnceAndNeverIntoADestroyedLabel) {
    const Ref<Label> label = Spawn("Label: {}").GetComponent<Label>();
    LocalizationUtility::AssignLocaAsync(label, {"Main", "Cat"});
    Engine::Localization::SetLanguage("tr");
    EXPECT_EQ(label->GetText(), "cat");

    label->GetEntity().Destroy();
    StepFrames();
    // The reference now points to a destroyed label, and the call has to accept that.
    EXPECT_NO_THROW(LocalizationUtility::AssignLocaAsync(label, {"Main", "Cat"}));
}

}

}
