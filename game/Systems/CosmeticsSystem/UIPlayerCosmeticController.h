#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Render/Cameras/Camera.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticLoader.h"

namespace Ostrand::Core {

/// The cat that screens show: it wears what `UIPreviewPlayerEvents` ask for, and its camera films it into a texture.
class UIPlayerCosmeticController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerCosmeticController>& type);

    void ShowPreview(UICosmeticShowArgs args);
    void HidePreview();

private:
    void OnCreate() override;
    void HandleSkinLoaded();

    Engine::Ref<CosmeticLoader> skinLoader;
    Engine::Ref<CosmeticLoader> trailLoader;
    Engine::Vec3 showStartScale{0.5f};
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Camera> previewCam;
    float _scaleDuration = 0;
    Engine::Tween _growing;
};

}
