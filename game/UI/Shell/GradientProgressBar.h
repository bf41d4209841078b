#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/Controls/Slider.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::UI {

/// A bar whose colour follows its value.
class GradientProgressBar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GradientProgressBar>& type);

    void SetProgress(float normalizedProgress, bool instant);

private:
    void OnCreate() override;
    void Show(float value);

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> fillingBar;
    std::vector<Engine::Color> colorGradient; ///< At even steps from empty to full.
    float lerpDuration = 0.5f;
    Engine::Ref<Engine::Label> barText;
    Engine::Tween _activeLerp;
};

}
