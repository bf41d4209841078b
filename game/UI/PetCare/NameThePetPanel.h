#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::Core {

class ProfanityDatabase;

}

namespace Ostrand::PetCare {

/// Names for a kitten, by language.
class PetNameGenerator {
public:
    /// The list of a language key ("English", "Spanish", ...).
    static const std::vector<std::string>& Names(std::string_view languageKey);
    /// The key of a language code of the game: "fr" is "French"; one without a list is "English".
    static std::string_view LanguageKeyOf(std::string_view code);
    static std::string GetKittyNameByDeviceLanguage();
};

/// Names the kitten: free the first time, then by a rename for free or after an advert, as the remote values say.
/// It opens by itself a second after the kitten is first fully happy.
class NameThePetPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NameThePetPanel>& type);

    static constexpr int MaxKittyNameLength = 15;

    void Show();
    void Hide();
    void ShowAfterDelay(float seconds);
    void CloseOnboardingPanel();
    bool IsShown() const { return canvasGroup && canvasGroup->Alpha() > 0; }
    bool IsTextSafe(std::string_view text) const;

private:
    enum class EButtons { AdvertRename, FreeRename, FirstNaming };

    void OnEnable() override;
    void OnDisable() override;
    void SetButtons(EButtons buttons);
    void HandleInputFieldValueChanged(const std::string& value);
    void HandleConfirm(bool isAdvert);
    void SetKittyNameAndClosePanel();
    void ShowSavedName();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::TextInput> inputField;
    Engine::Ref<Engine::Button> showButton;
    Engine::Ref<Engine::Button> doneButton;
    Engine::Ref<Engine::Button> rvButton;
    Engine::Ref<Engine::Button> freeRenameButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> closeOnboardingButton;
    Engine::Ref<Engine::Entity> onboardingPanel;
    Engine::Ref<Engine::Entity> profanityErrorHighlight;
    Engine::Ref<Engine::Label> characterLimitText;
    Engine::Ref<Engine::Button> randomNameButton;
    Engine::Ref<Engine::Label> petNameText;
    Engine::Ref<Engine::Button> petNameChangeButton;
    Engine::LocalizedString yourKittenNameString;
    Engine::LocalizedString announcement;
    Engine::Ref<Engine::Label> announcementText;
    Engine::Ref<Core::ProfanityDatabase> _profanityDatabase;

    std::string _savedKittyName;
    bool _isNamingOnboardingShown = false;
};

}
