/*
 * Subscribes to a localized string while the component is enabled. Each value goes to the label
 * before OnTextUpdate is raised, so listeners find the new text in place.
 */
#include "framework/Localization/LocalizeText.h"

namespace Velmor::Localization {

using namespace Engine;

ENGINE_TYPE(LocalizeText, Component);

void LocalizeText::Describe(TypeBuilder<LocalizeText>& type) {
    type.Field("text", &LocalizeText::text).Field("localizedString", &LocalizeText::localizedString);
}

void LocalizeText::OnEnable() {
    // With no string set, the label keeps the text it has.
    if (!localizedString.IsEmpty()) localizedString.SubscribeWhileEnabled(this, &LocalizeText::UpdateString);
}

void LocalizeText::UpdateString(std::string value) {
    text->SetText(std::move(value));
    OnTextUpdate(*text);
}

}
