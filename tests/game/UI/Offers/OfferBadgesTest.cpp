#include "engine/Ui/Text/Label.h"
#include "tests/engine/Ui/CanvasTest.h"

namespace Ostrand::UI {

using namespace Engine;

namespace {

using OfferBadgesTest = CanvasTest;

// A badge that wears an offer's cut keeps the widest of them, "99% OFF", on its red pill and clear of its round ends:
// as the home screen's column wears it, on a row of the sale and on an offer's card.
TEST_F(OfferBadgesTest, TheCutStaysOnItsRibbon) {
    for (const auto& [host, badge] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"Ui/Badge", "."},
             {"Shell/BlackFriday/Offers/NightRow", "Pictures/Badge"},
             {"Shop/Popups/OfferPopup", "Card/Picture/Badge"}}) {
        SCOPED_TRACE(host);
        Show(fmt::format("[{{template: {}, name: Host}}]", host));
        Entity& pill = badge == "." ? Named("Host") : *Named("Host").Find(badge);
        Label& text = *pill.Find("Text")->GetComponent<Label>();
        text.SetText("99% OFF");
        Layout::Update();
        const Rect ribbon = pill.GetComponent<UiRect>()->LocalRect();
        const Rect cut = text.TextRect();
        EXPECT_LE(cut.width, ribbon.width - ribbon.height / 2);
        TakeErrors();
        canvas->Destroy();
        StepFrames();
    }
}

}

}
