#include "engine/Core/Text/Text.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/Text/Label.h"
#include "engine/Ui/UiQuery.h"
#include "engine/Ui/UiRect.h"
#include "tools/playtest/Entities.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/Vocabulary.h"

#include <algorithm>
#include <ranges>

namespace Playtest {

using namespace Engine;

namespace {

/// It is on a canvas that lies in the world, which is drawn with the scene, under every canvas over the screen.
bool IsInWorld(const Entity& entity) {
    const Ref<Canvas> canvas = Canvas::RootOf(entity);
    return canvas && canvas->Mode() != ECanvasMode::Overlay;
}

bool IsWithin(const Entity& entity, const Entity& other) {
    for (const Entity* at = &entity; at; at = at->Parent().Get())
        if (at == &other) return true;
    return false;
}

/// The pixels that a thing of the world covers, from the corners of what it draws; empty when it draws nothing.
Rect ScreenRectOf(const Entity& entity) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Ref<MeshRenderer>& mesh : entity.GetComponentsBelow<MeshRenderer>()) {
        if (!mesh->IsRunning()) continue;
        const Bounds bounds = mesh->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                             (corner & 4) ? bounds.max.z : bounds.min.z);
            const Vec3 viewport = camera->WorldToViewport(point);
            if (viewport.z <= 0) continue;
            low = glm::min(low, Vec2(viewport) * Screen::Size());
            high = glm::max(high, Vec2(viewport) * Screen::Size());
        }
    }
    if (low.x > high.x) return {};
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y}.Intersection({0, 0, Screen::Size().x, Screen::Size().y});
}

/// Words cover only what their letters take of their rectangle.
Rect InkOf(const VisibleElement& element) {
    const Ref<Label> label = element.entity->GetComponent<Label>();
    if (!label) return element.rect;
    const UiRect& rect = UiRect::Of(*element.entity);
    const Rect text = label->TextRect();
    const Vec2 a = rect.LocalToScreen(text.Min());
    const Vec2 b = rect.LocalToScreen(text.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b)).Intersection(element.rect);
}

/// What a player reads or presses over part of the screen: words, buttons and panels, but not the tap areas and
/// dimmers that lie over all of it, the groups that only hold others, nor sparkles and other passing decoration.
bool CanCover(const VisibleElement& element) {
    const Ref<Graphic> graphic = element.entity->GetComponent<Graphic>();
    const bool isRead = !Text::Trim(element.text).empty() && element.entity->GetComponent<Label>();
    const bool isSolid = graphic && graphic->HasInk() && graphic->BlocksTaps();
    if (!isRead && !isSolid && !element.isControl) return false;
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    return element.rect.Intersection(screen).Size() != screen.Size();
}

const ConditionWord ClearWord("clear TARGET", [](Arguments& arguments) -> Condition {
    return [target = arguments.Word()](const Playthrough&) -> Finding {
        Ref<Entity> entity;
        Rect rect;
        if (const std::vector<VisibleElement> elements = FindTargets(target); !elements.empty()) {
            entity = elements.front().entity;
            rect = InkOf(elements.front());
        } else if (const std::vector<Ref<Entity>> called = EntitiesCalled(target); !called.empty()) {
            entity = called.front();
            rect = ScreenRectOf(*entity);
        } else {
            return {false, DescribeScreen()};
        }
        if (rect.IsEmpty()) return {true, entity->Path() + " is out of view"};
        // The screen's elements come from the back to the front: what is drawn before a target lies under it. Every
        // element lies over a thing of the world, and those over the screen over words in the world.
        const std::vector<VisibleElement> elements = UiQuery::Visible();
        const auto at = std::ranges::find(elements, entity, [](const VisibleElement& each) { return each.entity; });
        const bool isInWorld = IsInWorld(*entity);
        for (auto each = elements.begin(); each != elements.end(); ++each) {
            const VisibleElement& element = *each;
            const bool isOver = at == elements.end() || each > at || (isInWorld && !IsInWorld(*element.entity));
            if (!isOver || IsWithin(*element.entity, *entity) || IsWithin(*entity, *element.entity) ||
                !CanCover(element))
                continue;
            const Rect overlap = InkOf(element).Intersection(rect);
            if (!overlap.IsEmpty())
                return {false, fmt::format("{} lies over {}, by {:.0f} x {:.0f} pixels", element.entity->Path(),
                                           entity->Path(), overlap.width, overlap.height)};
        }
        return {true, entity->Path() + " is clear"};
    };
});

}

}
