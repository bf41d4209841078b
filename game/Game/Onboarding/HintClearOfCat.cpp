/*
 * Each late frame works out a shift for the bubble from its resting place and moves it part of the
 * way there. The target first brings the bubble into the play area, then takes it above or below
 * the cat's rectangle if the two overlap. Everything is measured in screen pixels and divided back
 * into the bubble's units, and _shift carries the current offset from frame to frame. The fade
 * follows whether the target fits the area's height.
 */
#include "game/Game/Onboarding/HintClearOfCat.h"

#include "engine/Core/Math/Bounds.h"
#include "engine/Core/Time/Time.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Render/Screen.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/UI/Hud/PlayArea.h"

#include <algorithm>

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(HintClearOfCat, Component);

namespace {

/// What the word keeps between itself and the cat, as a share of the screen's height.
constexpr float MarginOfScreen = 0.01f;
/// The pixels that what the cat draws takes on the screen; empty when some of it is behind the camera.
Rect CatOnScreen(const Camera& camera, const Game::Player& cat) {
    // The limits start inverted so that the first corner sets both. If no running mesh adds a
    // corner, low stays above high and the result is empty.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Ref<MeshRenderer>& mesh : cat.GetEntity().GetComponentsBelow<MeshRenderer>()) {
        if (!mesh->IsRunning()) continue;
        const Bounds box = mesh->WorldBounds();
        // The three bits of the index pick min or max on each axis: corner 5, binary 101, takes
        // max x, min y and max z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                             (corner & 4) ? box.max.z : box.min.z);
            const Vec3 viewport = camera.WorldToViewport(point);
            // A point behind the camera has no usable place on the screen, so the whole rectangle
            // is given up and the caller leaves the cat out for this frame.
            if (viewport.z <= 0) return {};
            low = glm::min(low, Vec2(viewport) * Screen::Size());
            high = glm::max(high, Vec2(viewport) * Screen::Size());
        }
    }
    return low.x > high.x ? Rect{} : Rect::FromMinMax(low, high);
}

}

void HintClearOfCat::Describe(TypeBuilder<HintClearOfCat>& type) {
    type.Field("bubble", &HintClearOfCat::bubble)
        .Field("fade", &HintClearOfCat::fade)
        .Field("maxRise", &HintClearOfCat::maxRise)
        .Field("maxSink", &HintClearOfCat::maxSink)
        .Field("settleSpeed", &HintClearOfCat::settleSpeed);
}

void HintClearOfCat::OnCreate() {
    _rest = bubble->AnchoredPosition();
}

void HintClearOfCat::OnLateFrame() {
    Vec2 target(0);
    bool jumps = false;
    // With no visible rectangle or no height, these starting values stand: the bubble heads back
    // to rest and the fade goes to full.
    bool isClear = true;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Game::Player> cat = Game::Player::Instance();
    const Rect shown = bubble->ScreenRect();
    const float height = bubble->LocalRect().height;
    if (!shown.IsEmpty() && height > 0) {
        // A bubble 120 pixels tall on the screen with a local height of 60 gives 2 pixels per
        // unit.
        const float pixelsPerUnit = shown.height / height;
        const float margin = MarginOfScreen * Screen::Size().y;
        // The bubble's screen rectangle under another shift. The measured one already contains
        // _shift, so only the difference is added, and at(_shift) gives the measured rectangle
        // back.
        const auto at = [&](Vec2 shift) {
            Rect moved = shown;
            moved.x += (shift.x - _shift.x) * pixelsPerUnit;
            moved.y += (shift.y - _shift.y) * pixelsPerUnit;
            return moved;
        };
        const Rect free = UI::PlayArea::OnScreen();
        const Rect area = Rect::FromMinMax(free.Min() + margin, free.Max() - margin);
        const auto inArea = [&](const Rect& rect) {
            // Only the height is tested. The half pixel of slack keeps a bubble placed exactly on
            // the edge from failing by rounding.
            return rect.y >= area.y - 0.5f && rect.Max().y <= area.Max().y + 0.5f;
        };
        // Inside the area, as near to where it rests as it goes: across as far as it takes, and up or down as far
        // as it may.
        const Rect resting = at({0, 0});
        // The signed move that brings a span inside the limits: for limits 100 to 500, a span of
        // 90 to 130 gives 10, one of 480 to 520 gives -20, and one inside gives 0. If both ends
        // stick out, the low end decides.
        const auto pull = [](float low, float high, float min, float max) {
            return low < min ? min - low : high > max ? max - high : 0.0f;
        };
        target.x = pull(resting.x, resting.Max().x, area.x, area.Max().x) / pixelsPerUnit;
        target.y =
            std::clamp(pull(resting.y, resting.Max().y, area.y, area.Max().y) / pixelsPerUnit, -maxSink, maxRise);

        const Rect around = camera && cat ? CatOnScreen(*camera, *cat) : Rect{};
        if (!around.IsEmpty()) {
            const Rect kept = Rect::FromMinMax(around.Min() - margin, around.Max() + margin);
            const Rect placed = at(target);
            if (placed.Overlaps(kept)) {
                // Distances that clear the cat either way. With one pixel per unit, a cat from 300
                // to 500 and a word from 450 to 550, rise is 50 and sink is 250, so up is tried
                // first.
                const float rise = (kept.Max().y - placed.y) / pixelsPerUnit;
                const float sink = (placed.Max().y - kept.y) / pixelsPerUnit;
                // The rise is cut to maxRise, so the word may still touch a tall cat. A sink
                // beyond maxSink only puts up first: down is still taken if it fits the area and
                // up does not.
                const float up = target.y + std::min(rise, maxRise);
                const float down = target.y - sink;
                const bool isUpFirst = rise <= sink || target.y - sink < -maxSink;
                const auto fits = [&](float y) { return inArea(at({target.x, y})); };
                // Off the cat the nearer way, unless only the other keeps it clear of the HUD.
                target.y = isUpFirst ? (fits(up) || !fits(down) ? up : down) : (fits(down) || !fits(up) ? down : up);
            }
            // It never glides across the cat: past it, it jumps.
            const Rect from = at(_shift);
            const Rect to = at(target);
            // The union covers the way between both places, so a cat in between triggers the jump.
            // If the target itself still touches the cat, the word glides as usual.
            jumps = from.Union(to).Overlaps(kept) && !to.Overlaps(kept);
        }
        isClear = inArea(at(target));
    }
    // Capped at 1 so that a long frame lands on the target instead of overshooting: at a speed of
    // 20, a frame of 0.016 s moves 0.32 of the way, and one of 0.1 s moves all of it.
    const float step = std::min(1.0f, Time::Delta() * settleSpeed);
    _shift = jumps ? target : _shift + (target - _shift) * step;
    bubble->SetAnchoredPosition(_rest + _shift);
    if (!fade) return;
    const float alpha = isClear ? 1.0f : 0.0f;
    const float faded = fade->Alpha() + (alpha - fade->Alpha()) * step;
    // Each step covers only a share of what is left, so the last hundredth is snapped to reach
    // exactly 0 or 1.
    fade->SetAlpha(std::abs(alpha - faded) < 0.01f ? alpha : faded);
}

}
