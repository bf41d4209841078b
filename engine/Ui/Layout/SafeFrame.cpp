/*
 * Anchors its rectangle to the safe area, as fractions of the screen, on enabling and at each
 * resize.
 */
#include "engine/Ui/Layout/SafeFrame.h"

#include "engine/Render/Screen.h"

namespace Engine {

ENGINE_TYPE(SafeFrame, Widget);

void SafeFrame::OnEnable() {
    Screen::OnResized.SubscribeWhileEnabled(this, &SafeFrame::Fit);
    Fit();
}

void SafeFrame::Fit() {
    GetRect().SetAnchors(Screen::SafeArea().Min() / Screen::Size(), Screen::SafeArea().Max() / Screen::Size());
}

}
