#pragma once

#include "engine/Ui/Controls/Toggle.h"

namespace Ostrand::Core {

/// Lets a tester choose the group of a `TestGroupHandler`. It shows itself in a development build.
class TestGroupSelectionView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestGroupSelectionView>& type);

    /// Chooses the group of the first toggle that is on; with none, the first group.
    void ConfirmTestGroupSelection();

private:
    void OnCreate() override;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<Engine::Toggle>> toggles; ///< In the order of the groups.
};

}
