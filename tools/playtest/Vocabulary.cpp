/*
 * Holds one table for the steps and one for the conditions. Each `Word` constant enters itself
 * when it is constructed, and `Read` later looks up the next word of a line there and hands the
 * rest to its reader.
 */
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

template <class Meaning> struct Definition {
    std::string_view usage;
    Word<Meaning>::Reader read;
};

// A static inside a function, since constants in other files may register before this file's own
// globals exist; the first call builds the map.
template <class Meaning> std::map<std::string_view, Definition<Meaning>>& Definitions() {
    static std::map<std::string_view, Definition<Meaning>> byName;
    return byName;
}

/// An error that already says how its word is used, which the words around that one leave as it is.
struct UsageError : DataError {
    using DataError::DataError;
};

}

template <class Meaning> Word<Meaning>::Word(std::string_view usage, Reader read) {
    // "wait SECONDS" is filed under "wait", and a usage without a space under the whole of it. The
    // map keeps views, so the usage's characters must outlive it, as a literal's do.
    Definitions<Meaning>()[usage.substr(0, usage.find(' '))] = {usage, read};
}

template <class Meaning> Meaning Word<Meaning>::Read(Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto found = Definitions<Meaning>().find(name);
    if (found == Definitions<Meaning>().end()) {
        const std::string_view kind = std::same_as<Meaning, Step> ? "step" : "condition";
        throw UsageError(fmt::format("there is no {} \"{}\" (see --help)", kind, name));
    }

    try {
        Meaning meaning = found->second.read(arguments);
        arguments.RequireEnd();
        return meaning;
    } catch (const UsageError&) {
        throw;
    } catch (const DataError& error) {
        throw UsageError(fmt::format("{} ({})", error.what(), found->second.usage));
    }
}

template <class Meaning> std::vector<std::string_view> Word<Meaning>::Usages() {
    std::vector<std::string_view> usages;
    for (const auto& [name, definition] : Definitions<Meaning>()) usages.push_back(definition.usage);
    return usages;
}

template class Word<Step>;
template class Word<Condition>;

}
