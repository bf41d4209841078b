/*
 * Resolves a table and a key to a text, fills in its variables, and converts the pair from and to
 * a path in JSON. An entry found in neither the current language nor English fails in `Read`,
 * while `Get` logs it and shows the key.
 */
#include "engine/Localization/LocalizedString.h"

#include "engine/Core/Log.h"

namespace Engine {

namespace {

/// One pass from left to right, so that braces in a value, such as a name that the player chose, stay as they are.
std::string FillVariables(std::string_view text, const TextVariables& variables) {
    std::string filled;
    // Each round handles the text up to the next closing brace, paired with the nearest opening
    // one before it. With name "Ann", "Hi {name}!" gives "Hi Ann" in the first round, and "!" is
    // added at the end.
    for (size_t close; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
        const size_t open = text.rfind('{', close);
        const Json* value = open == text.npos ? nullptr : variables.Find(text.substr(open + 1, close - open - 1));
        filled += text.substr(0, value ? open : close + 1);
        if (value) filled += value->AsString();
    }
    return filled += text;
}

std::string DescribeMissingText(std::string_view table, std::string_view key) {
    return fmt::format("there is no text \"{}\": add it to content/Text/{}/{}.yaml", key, Localization::English, table);
}

}

std::string LocalizedString::Get(const TextVariables& variables) const {
    if (IsEmpty()) return "";
    if (const std::string* text = Localization::Find(_table, _key)) return FillVariables(*text, variables);
    Log::Error("Localization: {}", DescribeMissingText(_table, _key));
    return _key;
}

Task<std::string> LocalizedString::GetAsync() const {
    const TaskSource<std::string> lookUp;
    lookUp.Succeed(Get());
    return lookUp.GetTask();
}

void LocalizedString::Read(const Json& from) {
    *this = {};
    if (from.IsNull() || from.AsString().empty()) return;

    const std::string& path = from.AsString();
    const size_t slash = path.find('/');
    // Only the first slash separates: `Shop/Buy/Title` is the key `Buy/Title` in the table `Shop`.
    _table = slash == path.npos ? std::string(Localization::MainTable) : path.substr(0, slash);
    _key = slash == path.npos ? path : path.substr(slash + 1);
    if (!Localization::Find(_table, _key)) from.Fail(DescribeMissingText(_table, _key));
}

Json LocalizedString::Write() const {
    // The table is written even when it is the main one, so `Title` comes back as `Main/Title`.
    return IsEmpty() ? Json() : Json(_table + "/" + _key);
}

}
