/*
 * Turns clicks and drags on the tree's picture into claims and camera moves, and keeps the
 * camera's texture in the picture's shape. A click is mapped by ToCamera to a point on the
 * texture, cast as a ray and matched to a reward; a drag needs only the picture's height.
 */
#include "game/UI/Christmas/ChristmasTreeInput.h"

#include "engine/Core/Math/Math.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Assets/Texture.h"
#include "engine/Ui/UiRect.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(ChristmasTreeInput, Component, IPointerClickHandler, IDragHandler);

void ChristmasTreeInput::Describe(TypeBuilder<ChristmasTreeInput>& type) {
    type.Field("treeController", &ChristmasTreeInput::treeController)
        .Field("dragUnitsPerScreen", &ChristmasTreeInput::dragUnitsPerScreen);
}

Ref<Christmas::ChristmasTreeController> ChristmasTreeInput::Tree() const {
    return treeController ? treeController : Christmas::ChristmasTreeController::Instance();
}

void ChristmasTreeInput::OnLateFrame() {
    const Ref<Christmas::ChristmasTreeController> tree = Tree();
    const Ref<UiRect> rect = GetComponent<UiRect>();
    if (!tree || !tree->IsVisible || !rect || !tree->TreeCamera() || !tree->TreeCamera()->target) return;
    const Rect area = rect->ScreenRect();
    RenderTexture& texture = *tree->TreeCamera()->target;
    // The height is kept and the width follows: a texture 1000 high shown in a 500 by 800
    // rectangle becomes 625 wide.
    if (area.height > 0) texture.width = Math::RoundToInt(float(texture.height) * area.width / area.height);
}

// The picture keeps the texture's shape, in the middle of its rectangle.
std::optional<Vec2> ChristmasTreeInput::ToCamera(Vec2 screenPoint) const {
    const Ref<UiRect> rect = GetComponent<UiRect>();
    const Ref<Christmas::ChristmasTreeController> tree = Tree();
    const Ref<Camera> camera = tree ? tree->TreeCamera() : nullptr;
    if (!rect || !camera) return std::nullopt;
    const Rect area = rect->ScreenRect();
    const Vec2 texture = camera->TargetSize();
    // The smaller ratio fits the whole texture in: 1000 by 2000 in a 600 by 1000 rectangle gives
    // min(0.6, 0.5) = 0.5, so 500 by 1000 is shown with 50 free on the left and right.
    const float scale = std::min(area.width / texture.x, area.height / texture.y);
    const Vec2 shown = texture * scale;
    // In that example, x = 300 from the rectangle's edge becomes (300 - 50) / 0.5 = 500, while x =
    // 20 becomes -60 and is turned down below.
    const Vec2 local = (screenPoint - (area.Center() - shown / 2.0f)) / scale;
    if (local.x < 0 || local.y < 0 || local.x > texture.x || local.y > texture.y) return std::nullopt;
    return local;
}

void ChristmasTreeInput::OnPointerClick(const PointerEvent& event) {
    const Ref<Christmas::ChristmasTreeController> tree = Tree();
    const std::optional<Vec2> point = ToCamera(event.position);
    if (!tree || !point || !tree->IsVisible) return;
    // A point from ToCamera proves that the tree has a camera.
    const std::optional<RaycastHit> hit = Physics::Raycast(tree->TreeCamera()->ScreenToRay(*point), 100);
    if (!hit) return;
    // The collider may sit on a child of the gift, so the search climbs through the parents and
    // stops at the first reward.
    for (Ref<Entity> entity = hit->collider->GetEntity(); entity; entity = entity->Parent())
        if (const Ref<Christmas::ChristmasTreeReward> reward = entity->GetComponent<Christmas::ChristmasTreeReward>())
            return reward->HandleRaycastHit();
}

void ChristmasTreeInput::OnDrag(const PointerEvent& event) {
    const Ref<UiRect> rect = GetComponent<UiRect>();
    const Ref<Christmas::ChristmasTreeController> tree = Tree();
    if (!tree || !rect || rect->ScreenRect().height <= 0) return;
    // Dividing by the height makes the move independent of the screen's size: a delta of 200 on a
    // height of 1000, with 12 units, gives -2.4.
    tree->MoveCameraDelta(-event.delta.y / rect->ScreenRect().height * dragUnitsPerScreen);
}

}
