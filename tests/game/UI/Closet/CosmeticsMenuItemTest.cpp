#include "engine/Ui/Text/Label.h"
#include "tests/engine/Ui/CanvasTest.h"

namespace Ostrand::UI {

using namespace Engine;

using CosmeticsMenuItemLook = CanvasTest;

// The advert's pill is small in a cell: its caption must still be one whole word, and no smaller than type may be.
TEST_F(CosmeticsMenuItemLook, TheUnlockCaptionIsOneLineAtItsLeastSizeOrMore) {
    Show("[{template: Closet/Item, name: Item}]");
    const Label& caption = *Named("Unlock").FindBelow("Caption")->GetComponent<Label>();
    Layout::Update();
    ASSERT_EQ(caption.PlainText(), "Unlock");
    constexpr float LineSpacing = 1.1f, LeastSize = 36;
    EXPECT_GE(caption.TextRect().height, LineSpacing * LeastSize);
    EXPECT_LT(caption.TextRect().height, 2 * LineSpacing * LeastSize);
}

}
