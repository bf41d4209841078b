/*
 * Answers questions about the device from the machine itself: the language and region come from
 * the LANG environment variable, the model and system from uname. Both locale methods go through
 * LocaleName, which guarantees a text with two letters before the underscore, so they can cut it
 * at fixed positions. The configured answer of the "device" service matters only to VersionCode
 * and to the sheet of OpenAddress.
 */
#include "platform/Local/LocalDevice.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "platform/Local/LocalDialog.h"
#include "platform/Services.h"

#include <cstdlib>
#include <sys/utsname.h>

namespace Platform {

using namespace Engine;

namespace {

// The first match wins, so the longer codes must stand before "zh": with "zh" first, "zh_CN" would
// end as "Chinese". As it is, "zh_HK" passes both longer codes and gives "Chinese".
constexpr std::pair<std::string_view, const char*> LanguageNames[] = {
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_TW", "ChineseTraditional"},
    {"zh", "Chinese"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

/// Such as "de_DE.UTF-8".
std::string_view LocaleName() {
    const char* name = std::getenv("LANG");
    // An underscore at index 2 also proves that at least three characters exist, which Region
    // needs. "C", an unset LANG or a three-letter language falls back to "en_US".
    return name && std::string_view(name).find('_') == 2 ? name : "en_US";
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}

std::string LocalDevice::Region() const {
    // "de_DE.UTF-8" gives "DE": the two characters after the underscore, without the encoding.
    return std::string(LocaleName().substr(3, 2));
}

std::string LocalDevice::Language() const {
    for (const auto& [code, name] : LanguageNames)
        if (LocaleName().starts_with(code)) return name;
    return "Unknown";
}

std::string LocalDevice::Model() const {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string LocalDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int LocalDevice::VersionCode() const {
    // Only Fail is acted on. This call returns at once, so Slow and Silent have no effect here.
    if (Answer() == EAnswer::Fail) throw ServiceError("The package's facts cannot be read.");
    return Application::Info().versionCode;
}

// The page is not opened, but the player sees which it would be, as a phone would show it in its browser.
void LocalDevice::OpenAddress(std::string_view url) {
    Log::Info("A phone would now open {}", url);
    Record("opened.jsonl", Json::Map({{"address", url}}));
    // The log line and the record are made whatever the answer is; only the sheet is held back
    // when the service fails or is silent.
    if (IsAnswering()) LocalDialog::Open("Services/Device/Address").Write("Text", std::string(url));
}

}
