#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Text/Label.h"

namespace Velmor::Localization {

/// Keeps a label in the current language while it is enabled.
class LocalizeText final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalizeText>& type);

    /// After each new text was written.
    Engine::Event<Engine::Label&> OnTextUpdate;

private:
    void OnEnable() override;
    void UpdateString(std::string value);

    Engine::Ref<Engine::Label> text;
    Engine::LocalizedString localizedString;
};

}
