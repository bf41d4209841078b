#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"

namespace Velmor {

struct InternetConnectionSettings;

/// What the no-internet screen says, with a button that works once the phone is online again.
class NoInternetDetailBaseClass : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NoInternetDetailBaseClass>& type);

    void OnContinueButtonClicked();

private:
    static constexpr float RepeatRateInterval = 1;

    void OnEnable() override;
    Engine::Routine WatchConnection();

    Engine::Ref<Engine::Button> continueButton;
};

class NoInternetConnectionDetailsDefaultPanel final : public NoInternetDetailBaseClass {
public:
    static void Describe(Engine::TypeBuilder<NoInternetConnectionDetailsDefaultPanel>& type);

    void Initialize(const InternetConnectionSettings& settings) const;

private:
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> descriptionText;
};

/// For a template that takes the place of the default details.
class NoInternetDetailsCustomPanel final : public NoInternetDetailBaseClass {};

}
