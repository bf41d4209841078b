/*
 * Walks the trees of the canvases and lists their rectangles with the projection, clip, alpha and
 * greying that they inherit. `Seen` and `Tappable` start from the outermost running canvases and
 * differ only in which groups they enter; `Within` starts from one screen and ignores whether its
 * components run. `Visit` hands its element down by value, so what one branch changes does not
 * reach its siblings.
 */
#include "engine/Ui/CanvasElement.h"

#include "engine/Render/Screen.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Control.h"
#include "engine/Ui/Graphics/Mask.h"

namespace Engine {

namespace {

class ElementCollector {
public:
    using Filter = bool (*)(const CanvasGroup&);

    explicit ElementCollector(Filter enters) : _enters(enters) {}
    /// Of a screen not shown yet.
    explicit ElementCollector(const Entity& screen) : _enters(nullptr), _screen(&screen) {}

    std::vector<CanvasElement> Collect() && {
        // A canvas inside another is reached from its root. Starting there as well would list its
        // elements twice.
        for (const Ref<Canvas>& canvas : _canvases)
            if (Canvas::RootOf(canvas->GetEntity()) == canvas) VisitRoot(*canvas);
        // Moves the elements of inner canvases to their own depth. Being stable, it keeps the
        // order of the tree within each canvas.
        std::ranges::stable_sort(_elements, {}, &CanvasElement::depth);
        return std::move(_elements);
    }

    std::vector<CanvasElement> CollectScreen() && {
        const Ref<Canvas> canvas = Canvas::RootOf(*_screen);
        if (!canvas) return {};
        const std::optional<Mat4> worldToScreen = canvas->WorldToScreen();
        if (!worldToScreen) return {};
        _worldToScreen = *worldToScreen;
        Visit(*_screen, {.projection = {_worldToScreen, _screen->GetTransform()},
                         .clip = Rect::FromMinMax(Vec2(0), Screen::Size()),
                         .restScale = canvas->Mode() == ECanvasMode::Overlay ? canvas->ScaleFactor() : 0});
        return std::move(_elements);
    }

private:
    void VisitRoot(const Canvas& canvas) {
        const std::optional<Mat4> worldToScreen = canvas.WorldToScreen();
        if (!worldToScreen) return;
        _worldToScreen = *worldToScreen;
        Visit(canvas.GetEntity(), {.projection = {_worldToScreen, canvas.GetTransform()},
                                   .clip = Rect::FromMinMax(Vec2(0), Screen::Size()),
                                   .restScale = canvas.Mode() == ECanvasMode::Overlay ? canvas.ScaleFactor() : 0});
    }

    void Visit(const Entity& entity, CanvasElement element) {
        // A screen's own switch is ignored, but those of the entities below it count.
        // `IsActiveSelf` is asked because the screen being off must not rule them out.
        if (_screen ? !entity.IsActiveSelf() && &entity != _screen : !entity.IsActive()) return;
        // The element is still a copy of the parent's. Without this, an entity that has no
        // `UiRect` would list its parent's rectangle again.
        element.rect = nullptr;
        bool masks = false;
        for (const std::unique_ptr<Component>& component : entity.Components()) {
            // Leaves before anything is listed, so the entity's own rectangle is shut out with its
            // children.
            if (!Apply(*component, element)) return;
            masks |= (_screen ? component->IsEnabled() : component->IsRunning()) &&
                     dynamic_cast<const Mask*>(component.get());
        }
        if (element.rect) {
            element.projection = {_worldToScreen, entity.GetTransform()};
            _elements.push_back(element);
            // Set after the element is listed, so a mask clips what is below it but not itself.
            // Masks in masks only narrow: a clip of 0 to 1080 and a mask from 900 to 1300 leave
            // 900 to 1080.
            if (masks) element.clip = element.ScreenRect();
            if (element.clip.IsEmpty()) return;
        }
        for (int i = 0; i < entity.ChildCount(); ++i) Visit(entity.Child(i), element);
    }

    /// False when the component shuts out this part of the tree.
    bool Apply(Component& component, CanvasElement& element) const {
        if (auto* rect = dynamic_cast<UiRect*>(&component)) {
            element.rect = rect;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
            // Handled ahead of the general test for running, because a canvas that is off shuts
            // out its whole tree, while other components that are off merely add nothing. A canvas
            // missing from the list gets the list's size as its depth.
            element.depth =
                static_cast<int>(std::ranges::find(_canvases, canvas, &Ref<Canvas>::Get) - _canvases.begin());
            return _screen ? canvas->IsEnabled() : canvas->IsRunning();
        } else if (_screen ? !component.IsEnabled() : !component.IsRunning()) {
            return true;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
            // A screen that fades in is painted ahead as it is once in.
            if (_screen) return true;
            // A group at 0.5 inside another at 0.5 gives 0.25. The clamp keeps an alpha above 1
            // from making up for an outer fade.
            element.alpha *= Math::Clamp01(group->Alpha());
            // `_enters` is null when collecting a screen, so the return above has to come first.
            return _enters(*group);
        } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
            element.isGreyed |= control->IsGreyed();
        }
        return true;
    }

    Filter _enters;
    const Entity* _screen = nullptr;
    std::vector<Ref<Canvas>> _canvases = Canvas::All();
    Mat4 _worldToScreen;
    std::vector<CanvasElement> _elements;
};

}

std::vector<CanvasElement> CanvasElement::Seen() {
    return ElementCollector([](const CanvasGroup& group) { return group.Alpha() > 0; }).Collect();
}

std::vector<CanvasElement> CanvasElement::Tappable() {
    // Alpha plays no part here, so a group faded to 0 still catches taps.
    return ElementCollector([](const CanvasGroup& group) { return group.BlocksTaps(); }).Collect();
}

std::vector<CanvasElement> CanvasElement::Within(const Entity& screen) {
    return ElementCollector(screen).CollectScreen();
}

bool CanvasElement::Contains(Vec2 screenPoint) const {
    if (!clip.Contains(screenPoint)) return false;
    // Tested in the rectangle's own space, so that a turned one is hit by its outline and not by
    // its bounds on the screen.
    const std::optional<Vec2> local = projection.ToLocal(screenPoint);
    return local && rect->LocalRect().Contains(*local);
}

}
