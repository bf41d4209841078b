/*
 * Looks up localized strings asynchronously and passes the finished task to a callback that is
 * bound to an owner.
 */
#include "framework/Localization/LocalizationUtility.h"

namespace Velmor::Localization::LocalizationUtility {

using namespace Engine;

void LocalizeAsync(const Object* owner, const LocalizedString& localizedString,
                   std::function<void(Task<std::string>)> onComplete) {
    localizedString.GetAsync().WhenDone(owner, std::move(onComplete));
}

void AssignLocaAsync(Ref<Label> text, const LocalizedString& localizedString) {
    if (!text) return;
    // The label is itself the owner, so the callback can use it without a second check.
    LocalizeAsync(text.Get(), localizedString, [text](Task<std::string> lookup) { text->SetText(lookup.Result()); });
}

}
