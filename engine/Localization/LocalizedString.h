#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Text/Json.h"
#include "engine/Core/Types/OrderedMap.h"
#include "engine/Localization/Localization.h"

namespace Engine {

/// Texts or numbers for the "{name}" places of a text: `{{"level", 12}}`.
using TextVariables = OrderedMap<std::string, Json>;

/// A field that names an entry of a string table: `Shop/Title`, or `Title` for one of the main table. Content that
/// names an entry which does not exist is an error.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {}

    /// Whether it names no entry. Its text is then empty.
    bool IsEmpty() const { return _key.empty(); }

    /// The text in the current language. A "{name}" that is not among the variables stays as it is. An entry that does
    /// not exist logs an error and gives its key.
    std::string Get(const TextVariables& variables = {}) const;
    /// The same as a task. Tables are small and read at their first use, so it is complete when the call returns.
    Task<std::string> GetAsync() const;

    /// For a component, from its `OnEnable`: hands `method` the text now, and after every change of language until the
    /// component is disabled.
    template <class Listener, class Method> void SubscribeWhileEnabled(Listener* listener, Method method) const {
        const auto deliver = [entry = *this, listener, method] { std::invoke(method, listener, entry.Get()); };
        Localization::OnLanguageChanged.SubscribeWhileEnabled(listener, deliver);
        deliver();
    }

    void Read(const Json& from);
    Json Write() const;
    bool operator==(const LocalizedString&) const = default;

private:
    std::string _table;
    std::string _key;
};

}
