#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Text/Label.h"

namespace Velmor::Localization::LocalizationUtility {

/// Looks the text up and calls `onComplete` with the finished task, unless `owner` is gone by then.
void LocalizeAsync(const Engine::Object* owner, const Engine::LocalizedString& localizedString,
                   std::function<void(Engine::Task<std::string>)> onComplete);

/// Writes the text once, if the label is still there. `LocalizeText` is for a text that follows the language.
void AssignLocaAsync(Engine::Ref<Engine::Label> text, const Engine::LocalizedString& localizedString);

}
