/*
 * Lets the player name the kitten and suggests names in the language of the game. Enabling copies
 * the saved name and the first-naming flag into the panel, and what it shows afterwards comes from
 * those copies. Show picks the buttons by that flag and a remote value, and each change of the
 * text decides whether they can be pressed. A confirm goes through the word check, then through an
 * advert if its button asks for one, and ends in SetKittyNameAndClosePanel, which hides the panel,
 * updates the copies and passes the name on.
 */
#include "game/UI/PetCare/NameThePetPanel.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Math/Random.h"
#include "engine/Core/Text/Text.h"
#include "engine/Localization/Localization.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Tracking/ZadEdizTrackingConstants.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UserExperience/ProfanityDatabase.h"

#include <map>

namespace Ostrand::PetCare {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(NameThePetPanel, Component);

// The lists are built once, at the first call, and live until the program ends, so the returned
// reference stays valid. A key without a list gets the English one, which must therefore stay in
// the map: at() throws without it.
const std::vector<std::string>& PetNameGenerator::Names(std::string_view languageKey) {
    // The comparator std::less<> lets find take the string_view as it is, without building a
    // string for each lookup.
    static const std::map<std::string, std::vector<std::string>, std::less<>> kittyNames{
        {"English", {"Snowball", "Happy",   "Sunshine",  "Pumpkin", "Oreo",    "Marshmallow", "Pipsqueak", "Smudge",
                     "Boo",      "Bubbles", "Fudge",     "Fluffy",  "Fuzzy",   "Patches",     "Tabby",     "Socks",
                     "Marbles",  "Lucky",   "Inky",      "Spot",    "Brownie", "Fliss",       "Snickers",  "Cupcake",
                     "Pudding",  "Peanut",  "Jellybean", "Mushy",   "Waffles", "Muffin",      "Poppy",     "Cuddlebug",
                     "Twinkle",  "Nibbles", "Biscuit",   "Doodle",  "Sweetie"}},
        {"Spanish", {"Pelusa", "Gato", "Chispa", "Luna", "Tigre", "Michi", "Canela", "Nube", "Sombra", "Botas"}},
        {"German",
         {"Flauschi", "Findus", "Luna", "Tiger", "Mausi", "Schatten", "Felix", "Blitz", "Wuschel", "Schmusi",
          "Strolch"}},
        {"Portuguese",
         {"Peludo", "Mingau", "Tigrinho", "Pingo", "Lua", "Pretinho", "Sombra", "Bichano", "Chico", "Fubá", "Turco"}},
        {"Turkish", {"Minnoş", "Pamuk", "Kar", "Gölge", "Tekir", "Fıstık", "Tospik", "Aslan", "Boncuk", "Susam"}},
        {"French",
         {"Minou", "Chouchou", "Noisette", "Loulou", "Grisou", "Félix", "Ombre", "Bijou", "Moustache", "Trésor"}},
        {"Russian", {"Мурзик", "Пушок", "Снежок", "Тигра", "Вася", "Злата", "Тень", "Кузя", "Барсик", "Рыжик"}},
    };
    const auto found = kittyNames.find(languageKey);
    return found != kittyNames.end() ? found->second : kittyNames.at("English");
}

// Cuts the region off before comparing: "pt-BR" and "pt_PT" both become "pt" and give
// "Portuguese". A code without a separator is compared whole, and one that matches no prefix, such
// as "ja" or an empty one, gives "English". The comparison minds upper and lower case.
std::string_view PetNameGenerator::LanguageKeyOf(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> keys[] = {{"fr", "French"},     {"de", "German"},
                                                                             {"pt", "Portuguese"}, {"ru", "Russian"},
                                                                             {"es", "Spanish"},    {"tr", "Turkish"}};
    const std::string_view language = code.substr(0, code.find_first_of("-_"));
    for (const auto& [prefix, key] : keys)
        if (language == prefix) return key;
    return "English";
}

std::string PetNameGenerator::GetKittyNameByDeviceLanguage() {
    return Random::Shared().Pick(Names(LanguageKeyOf(Localization::Language())));
}

void NameThePetPanel::Describe(TypeBuilder<NameThePetPanel>& type) {
    type.Field("canvasGroup", &NameThePetPanel::canvasGroup)
        .Field("inputField", &NameThePetPanel::inputField)
        .Field("showButton", &NameThePetPanel::showButton)
        .Field("doneButton", &NameThePetPanel::doneButton)
        .Field("rvButton", &NameThePetPanel::rvButton)
        .Field("freeRenameButton", &NameThePetPanel::freeRenameButton)
        .Field("closeButton", &NameThePetPanel::closeButton)
        .Field("closeOnboardingButton", &NameThePetPanel::closeOnboardingButton)
        .Field("onboardingPanel", &NameThePetPanel::onboardingPanel)
        .Field("profanityErrorHighlight", &NameThePetPanel::profanityErrorHighlight)
        .Field("characterLimitText", &NameThePetPanel::characterLimitText)
        .Field("randomNameButton", &NameThePetPanel::randomNameButton)
        .Field("petNameText", &NameThePetPanel::petNameText)
        .Field("petNameChangeButton", &NameThePetPanel::petNameChangeButton)
        .Field("yourKittenNameString", &NameThePetPanel::yourKittenNameString)
        .Field("announcement", &NameThePetPanel::announcement)
        .Field("announcementText", &NameThePetPanel::announcementText)
        .Field("_profanityDatabase", &NameThePetPanel::_profanityDatabase);
}

void NameThePetPanel::OnEnable() {
    // The flag is read when the event comes, not when it is subscribed to, so once the kitten has
    // a name, further full bars no longer open the panel.
    PetCareEvents::OnKittyHappinessFull.SubscribeWhileEnabled(this, [this] {
        if (!_isNamingOnboardingShown) ShowAfterDelay(1);
    });
    for (const Ref<Button>& button : {petNameChangeButton, showButton})
        if (button) button->OnClick.Subscribe(this, &NameThePetPanel::Show);
    doneButton->OnClick.Subscribe(this, [this] { HandleConfirm(false); });
    freeRenameButton->OnClick.Subscribe(this, [this] { HandleConfirm(false); });
    rvButton->OnClick.Subscribe(this, [this] { HandleConfirm(true); });
    closeButton->OnClick.Subscribe(this, &NameThePetPanel::Hide);
    if (closeOnboardingButton) closeOnboardingButton->OnClick.Subscribe(this, &NameThePetPanel::CloseOnboardingPanel);
    // The suggestion only fills the field. It still has to be confirmed and pass the word check
    // like a typed name.
    randomNameButton->OnClick.Subscribe(
        this, [this] { inputField->SetText(PetNameGenerator::GetKittyNameByDeviceLanguage()); });
    inputField->OnValueChanged.Subscribe(this, &NameThePetPanel::HandleInputFieldValueChanged);
    inputField->SetCharacterLimit(MaxKittyNameLength);
    // Both copies must be filled before ShowSavedName, which reads nothing else to choose between
    // the name and the placeholder.
    const Core::SaveFileData& data = SaveGameSystem::Read();
    _savedKittyName = data.kittyName;
    _isNamingOnboardingShown = data.isKittyNamingOnboardingShown;
    ShowSavedName();
}

// Undoes the subscriptions that OnEnable makes by hand, so a button added there needs a place in
// this list too. The happiness event is absent because SubscribeWhileEnabled ties it to the
// enabled time.
void NameThePetPanel::OnDisable() {
    for (const Ref<Button>& button : {petNameChangeButton, showButton, doneButton, freeRenameButton, rvButton,
                                      closeButton, closeOnboardingButton, randomNameButton})
        if (button) button->OnClick.Unsubscribe(this);
    inputField->OnValueChanged.Unsubscribe(this);
}

// Before the first naming the label holds the localized placeholder and the show button is hidden;
// afterwards the label holds the name and the button appears.
void NameThePetPanel::ShowSavedName() {
    if (showButton) showButton->GetEntity().SetActive(_isNamingOnboardingShown);
    if (petNameText) petNameText->SetText(_isNamingOnboardingShown ? _savedKittyName : yourKittenNameString.Get());
}

void NameThePetPanel::Show() {
    canvasGroup->SetShown(true);
    if (onboardingPanel) onboardingPanel->SetActive(!_isNamingOnboardingShown);
    // Text left from an earlier visit that was closed without confirming is replaced by the saved
    // name here.
    inputField->SetText(_savedKittyName);
    // Called directly so that the buttons and the counter are right whether or not SetText raises
    // the change event. As the value equals the saved name, the panel opens with its confirm
    // buttons disabled until the text is changed.
    HandleInputFieldValueChanged(_savedKittyName);
    // The remote value is asked for at each opening, and only for a rename: the first naming never
    // costs an advert.
    if (!_isNamingOnboardingShown)
        SetButtons(EButtons::FirstNaming);
    else
        SetButtons(PetCareRemoteConfigDataProvider().IsRenameRvButtonEnabled() ? EButtons::AdvertRename
                                                                               : EButtons::FreeRename);
    if (profanityErrorHighlight) profanityErrorHighlight->SetActive(false);
    PetCareEvents::OnKittyNamingPanelOpen();
}

void NameThePetPanel::Hide() {
    canvasGroup->SetShown(false);
    PetCareEvents::OnKittyNamingPanelClose();
}

// Runs on real time rather than game time. Show looks at the naming flag when the wait ends, so
// the buttons fit the state at that moment.
void NameThePetPanel::ShowAfterDelay(float seconds) {
    Tween::Timer(*this, seconds).RealTime().OnComplete(this, &NameThePetPanel::Show);
}

// Only the introduction goes away. The buttons remain those of the first naming, so there is still
// no close button and the player goes on to choose a name.
void NameThePetPanel::CloseOnboardingPanel() {
    if (onboardingPanel) onboardingPanel->SetActive(false);
    SetButtons(EButtons::FirstNaming);
}

// Exactly one of the three confirm buttons is active at a time. The close button joins it for
// renames only: a first naming ends by confirming a name.
void NameThePetPanel::SetButtons(EButtons buttons) {
    freeRenameButton->GetEntity().SetActive(buttons == EButtons::FreeRename);
    rvButton->GetEntity().SetActive(buttons == EButtons::AdvertRename);
    doneButton->GetEntity().SetActive(buttons == EButtons::FirstNaming);
    closeButton->GetEntity().SetActive(buttons != EButtons::FirstNaming);
}

// The database assigned to the panel goes before the one from the provider. With neither, the
// answer is false, so no name gets through unchecked.
bool NameThePetPanel::IsTextSafe(std::string_view text) const {
    const Ref<Core::ProfanityDatabase> words =
        _profanityDatabase ? _profanityDatabase : Velmor::Core::DatabaseProvider::Get<Core::ProfanityDatabase>();
    return words && words->IsTextSafe(text, true);
}

// A blank text or the name already saved can't be confirmed. With "Luna" saved, "Luna" disables
// the buttons, while "Lunas" enables them and the counter reads "5/15". All three buttons are set,
// including the hidden ones, so SetButtons can switch between them without looking at the text
// again.
void NameThePetPanel::HandleInputFieldValueChanged(const std::string& value) {
    const bool canConfirm = !Text::IsBlank(value) && value != _savedKittyName;
    for (const Ref<Button>& button : {doneButton, rvButton, freeRenameButton}) button->SetInteractable(canConfirm);
    if (characterLimitText) characterLimitText->SetText(fmt::format("{}/{}", Text::Length(value), MaxKittyNameLength));
}

// The word check comes before the advert, so that nobody watches one for a name that is then
// refused. A refusal leaves the panel open with the highlight on; the next confirm that passes, or
// the next Show, turns it off.
void NameThePetPanel::HandleConfirm(bool isAdvert) {
    const bool isSafe = IsTextSafe(inputField->GetText());
    if (profanityErrorHighlight) profanityErrorHighlight->SetActive(!isSafe);
    if (!isSafe) return;
    if (!isAdvert) return SetKittyNameAndClosePanel();
    Ads::AdsHelper::ShowRewardedVideo(this, Ads::AdsHelper::AdPlacement_FeedTheKittyNamingRv,
                                      [this] { SetKittyNameAndClosePanel(); });
}

// Both the free and the advert path end here. The text is read from the field at this point, so
// after an advert it is the field's content at the time of the callback.
void NameThePetPanel::SetKittyNameAndClosePanel() {
    // Spaces around the name are dropped: "  Oreo " is stored as "Oreo". If nothing remains, the
    // method stops before the panel or the copies change.
    const std::string name(Text::Trim(inputField->GetText()));
    if (name.empty()) return;
    Hide();
    PetCareEvents::OnKittyNameSet(name);
    // The copies are set by hand, as the save is read only in OnEnable. ShowSavedName needs both,
    // and the flag also makes the next Show a rename.
    _savedKittyName = name;
    _isNamingOnboardingShown = true;
    ShowSavedName();
    if (const Ref<PetCareSystem> pets = PetCareSystem::Find()) pets->SetPetName(name);
    if (announcementText) {
        announcementText->SetText(announcement.Get({{"name", name}}));
        announcementText->GetEntity().SetActive(true);
        // The announcement stays for two and a half seconds of real time, counted from the
        // confirm.
        Tween::Timer(*this, 2.5f).RealTime().OnComplete(this, [this] {
            announcementText->GetEntity().SetActive(false);
        });
    }
}

}
