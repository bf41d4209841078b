/*
 * Finds texts in string tables, each of which belongs to one language, trying the current language
 * before English. `Translate` builds on `Find` and falls back on the term itself.
 */
#include "engine/Localization/Localization.h"

#include "engine/Content/Content.h"
#include "engine/Localization/StringTable.h"

namespace Engine {

namespace {

struct SpokenLanguage {
    std::string code{Localization::English};
};

Global<SpokenLanguage> spokenLanguage;

const std::string* FindInLanguage(std::string_view language, std::string_view table, std::string_view key) {
    // Table `Main` in language `en` is the asset `Text/en/Main`. A null table counts as a missing
    // entry.
    const Ref<StringTable> strings = Content::TryLoad<StringTable>(fmt::format("Text/{}/{}", language, table));
    return strings ? strings->Find(key) : nullptr;
}

}

const std::string& Localization::Language() {
    return spokenLanguage->code;
}

void Localization::SetLanguage(std::string_view code) {
    if (code == Language()) return;
    // Stored before the event, so that listeners who fetch their texts again get the new language.
    spokenLanguage->code = code;
    OnLanguageChanged.Notify();
}

const std::string* Localization::Find(std::string_view table, std::string_view key) {
    const std::string* text = FindInLanguage(Language(), table, key);
    return text ? text : FindInLanguage(English, table, key);
}

std::string Localization::Translate(std::string_view term) {
    const std::string* text = Find(MainTable, term);
    return text ? *text : std::string(term);
}

}
