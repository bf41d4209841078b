#pragma once

#include "engine/Ui/Pointer/PointerHandlers.h"
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeController.h"

namespace Ostrand::UI {

/// The picture of the tree on its screen: a drag moves the camera up and down the tree, and a tap on a gift box
/// claims it. The camera's texture takes the picture's shape, so that the tree fills a screen of any shape.
class ChristmasTreeInput final : public Engine::Component,
                                 public Engine::IPointerClickHandler,
                                 public Engine::IDragHandler {
public:
    static void Describe(Engine::TypeBuilder<ChristmasTreeInput>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    void OnLateFrame() override;
    /// Where on the camera's texture a point of the screen falls; none outside the picture.
    std::optional<Engine::Vec2> ToCamera(Engine::Vec2 screenPoint) const;
    /// The one of the scene, unless it names its own.
    Engine::Ref<Christmas::ChristmasTreeController> Tree() const;

    Engine::Ref<Christmas::ChristmasTreeController> treeController;
    /// Units of height that a drag across the whole picture moves the camera.
    float dragUnitsPerScreen = 12;
};

}
