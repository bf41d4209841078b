#pragma once

#include "engine/Ui/Canvas.h"
#include "framework/Core/Providers/BaseProvider.h"

namespace Ostrand::UI {

/// The canvas of the base scene, under which screens go by default.
class MainCanvas final : public Engine::Component {
    void OnCreate() override;
};

class MainCanvasProvider final : public Velmor::Core::BaseProvider<MainCanvasProvider, Engine::Canvas> {};

}
