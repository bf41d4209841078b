#include "game/Game/Onboarding/HintClearOfCat.h"

#include "engine/Core/Math/Bounds.h"
#include "engine/Core/Time/Time.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Render/Screen.h"
#include "game/Game/Objects/Player/Player.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(HintClearOfCat, Component);

namespace {

/// What the word keeps between itself and the cat, as a share of the screen's height.
constexpr float MarginOfScreen = 0.01f;
/// The pixels that what the cat draws takes on the screen; empty when some of it is behind the camera.
Rect CatOnScreen(const Camera& camera, const Game::Player& cat) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Ref<MeshRenderer>& mesh : cat.GetEntity().GetComponentsBelow<MeshRenderer>()) {
        if (!mesh->IsRunning()) continue;
        const Bounds box = mesh->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                             (corner & 4) ? box.max.z : box.min.z);
            const Vec3 viewport = camera.WorldToViewport(point);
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
        .Field("maxRise", &HintClearOfCat::maxRise)
        .Field("maxSink", &HintClearOfCat::maxSink)
        .Field("settleSpeed", &HintClearOfCat::settleSpeed);
}

void HintClearOfCat::OnCreate() {
    _restY = bubble->AnchoredPosition().y;
}

void HintClearOfCat::OnLateFrame() {
    float target = 0;
    bool jumps = false;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Game::Player> cat = Game::Player::Instance();
    const Rect shown = bubble->ScreenRect();
    const float height = bubble->LocalRect().height;
    const Rect around = camera && cat ? CatOnScreen(*camera, *cat) : Rect{};
    if (!around.IsEmpty() && !shown.IsEmpty() && height > 0) {
        const float pixelsPerUnit = shown.height / height;
        const float margin = MarginOfScreen * Screen::Size().y;
        const Rect kept = Rect::FromMinMax(around.Min() - margin, around.Max() + margin);
        const auto at = [&](float shift) {
            Rect moved = shown;
            moved.y += (shift - _shift) * pixelsPerUnit;
            return moved;
        };
        if (at(0).Overlaps(kept)) {
            const float rise = (kept.Max().y - at(0).y) / pixelsPerUnit;
            const float sink = (at(0).Max().y - kept.y) / pixelsPerUnit;
            target = rise <= sink || sink > maxSink ? std::min(rise, maxRise) : -sink;
        }
        // It never glides across the cat: past it, it jumps.
        const Rect from = at(_shift);
        const Rect to = at(target);
        const Rect sweep = from.Union(to);
        jumps = sweep.Overlaps(kept) && !to.Overlaps(kept);
    }
    _shift = jumps ? target : _shift + (target - _shift) * std::min(1.0f, Time::Delta() * settleSpeed);
    bubble->SetAnchoredPosition({bubble->AnchoredPosition().x, _restY + _shift});
}

}
