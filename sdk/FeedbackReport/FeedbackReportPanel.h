#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/Text/Label.h"
#include "sdk/UI/VelmorSDKUIPanel.h"

namespace Velmor {

/// The feedback form. Its send button shakes when something is missing, or when the report did not arrive.
class FeedbackReportPanel final : public VelmorSDKUIPanel {
public:
    static void Describe(Engine::TypeBuilder<FeedbackReportPanel>& type);

    void OnExpandCategoryMenuClicked() { categoryMenu->SetActive(true); }
    /// `category` is sent as it is, and shown as a term of the main table.
    void OnCategorySelected(std::string category);
    void OnSendButtonClicked();
    void OnClosePanelClicked();

private:
    static constexpr std::string_view DefaultCategoryText = "Select issue";

    void OnEnable() override { ResetPanel(); }
    void ResetPanel();
    Engine::Task<> Send();
    void TriggerValidationAnimation(Engine::Graphic& background);
    void AnimateSendButtonShake();
    void StopAnimations();

    Engine::Ref<Engine::Label> categoryText;
    Engine::Ref<Engine::TextInput> messageDetailsInputField;
    Engine::Ref<Engine::Entity> categoryMenu;
    Engine::Ref<Engine::Entity> sendFeedbackView;
    Engine::Ref<Engine::Entity> feedbackSentView;
    Engine::Ref<Engine::Transform> sendButton;
    Engine::Ref<Engine::Graphic> messageDetailsInputFieldBackground;
    Engine::Ref<Engine::Graphic> categoryMenuBackground;
    Engine::Color defaultViewBackgroundColor;
    Engine::Color failViewBackgroundColor;
    std::string _category;
};

}
