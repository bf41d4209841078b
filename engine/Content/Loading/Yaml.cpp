/*
 * Parses one YAML document into `Json` values that remember their lines. libfyaml delivers a
 * stream of events: `Next` moves to the following one, and `ReadValue` with its helpers consumes
 * exactly the events of one value, recursively. Anchored values are stored as they are completed
 * and copied where an alias names them. Errors are thrown as `DataError` with the line reached.
 */
#include "engine/Content/Loading/Yaml.h"

#include <map>
#include <memory>
#include <set>

#include <fmt/core.h>
#include <libfyaml.h>

namespace Engine {

namespace {

constexpr int DeepestYaml = 100;
/// Aliases of aliases grow exponentially.
constexpr size_t MostYamlValues = 1'000'000;

std::string TextOf(fy_token* token) {
    size_t length = 0;
    const char* text = token ? fy_token_get_text(token, &length) : nullptr;
    return text ? std::string(text, length) : "";
}

/// Whether JSON would read the text as a number. Others, such as "007" or "1.2.3", stay text.
bool IsJsonNumber(std::string_view text) {
    const auto skip = [&](std::string_view letters, size_t most = std::string_view::npos) {
        // `find_first_not_of` gives npos when all the text matches, so the text's size limits the
        // count too.
        const size_t count = std::min({text.find_first_not_of(letters), text.size(), most});
        text.remove_prefix(count);
        return count > 0;
    };
    constexpr std::string_view Digits = "0123456789";
    skip("-", 1);
    // A leading zero must stand alone: "007" loses one zero here, and the "07" that is left makes
    // the final test fail. "0.5" passes, as a point may follow.
    if (!skip("0", 1) && !skip(Digits)) return false;
    if (skip(".", 1) && !skip(Digits)) return false;
    if (skip("eE", 1)) {
        skip("+-", 1);
        if (!skip(Digits)) return false;
    }
    return text.empty();
}

Json ScalarOf(fy_token* token) {
    std::string text = TextOf(token);
    // Quoted and block text is always a string, so "true" or "12" in quotes is neither a boolean
    // nor a number.
    if (token && fy_token_scalar_style(token) != FYSS_PLAIN) return text;
    if (text.empty() || text == "null" || text == "~") return {};
    if (text == "true" || text == "false") return text == "true";
    const EJsonKind kind = IsJsonNumber(text) ? EJsonKind::Number : EJsonKind::String;
    return Json(kind, std::move(text));
}

class YamlParser {
public:
    YamlParser(std::string_view text, SourceLine top) : _where(top) {
        fy_diag_cfg quiet;
        fy_diag_cfg_default(&quiet);
        // Nothing is printed: errors are collected, and `Next` takes the message from there.
        quiet.fp = nullptr;
        _diagnostics.reset(fy_diag_create(&quiet));
        fy_diag_set_collect_errors(_diagnostics.get(), true);
        const fy_parse_cfg config{.flags = FYPCF_QUIET, .diag = _diagnostics.get()};
        _parser.reset(fy_parser_create(&config));
        // The parser reads the caller's text in place, so that text must outlive it.
        fy_parser_set_string(_parser.get(), text.data(), text.size());
    }
    // The event belongs to the parser and is freed here, before the members are destroyed.
    ~YamlParser() { FreeEvent(); }

    Json ReadDocument() {
        Json document;
        document.where = _where;
        // The events are stream start, document start, the value, document end and stream end. An
        // empty file has no document start, so the second event already ends the stream and the
        // result is null.
        Next();
        if (Next() == FYET_STREAM_END) return document;
        Next();
        document = ReadValue(0);
        Next();
        if (Next() != FYET_STREAM_END) throw DataError("A file holds one document only.", _where);
        return document;
    }

private:
    struct Anchor {
        Json value;
        size_t size;
    };

    void FreeEvent() {
        if (_event) fy_parser_event_free(_parser.get(), _event);
    }

    fy_event_type Next() {
        // The old event's tokens go with it, so any text needed later must be copied before the
        // next call.
        FreeEvent();
        _event = fy_parser_parse(_parser.get());
        if (!_event) {
            void* cursor = nullptr;
            const fy_diag_error* error = fy_diag_errors_iterate(_diagnostics.get(), &cursor);
            if (error) _where.line = error->line;
            throw DataError(fmt::format("This is not YAML: {}.", error ? error->msg : "it cannot be read"), _where);
        }
        // libfyaml counts a mark's lines from zero, the files' lines count from one.
        if (const fy_mark* mark = fy_event_start_mark(_event)) _where.line = mark->line + 1;
        return _event->type;
    }

    /// Reads the value that the current event starts.
    Json ReadValue(int depth) {
        // The limit keeps the recursion, and so the stack, bounded. The outermost value has depth
        // 0, so depth 100 still passes.
        if (depth > DeepestYaml) throw DataError("This is nested too deeply.", _where);
        if (_event->type == FYET_ALIAS) return ReadAlias();

        // Reading what is inside moves `_where` on, so the value's own line is kept first.
        const SourceLine where = _where;
        const size_t countBefore = _valueCount++;
        const fy_event_type type = _event->type;
        const std::string anchor = TextOf(type == FYET_SCALAR          ? _event->scalar.anchor
                                          : type == FYET_MAPPING_START ? _event->mapping_start.anchor
                                                                       : _event->sequence_start.anchor);
        Json value = type == FYET_SCALAR          ? ScalarOf(_event->scalar.value)
                     : type == FYET_MAPPING_START ? ReadMap(depth)
                                                  : ReadList(depth);
        value.where = where;
        // Stored only once complete, so an alias inside its own anchor does not find it and cannot
        // recurse. The size counts the value and all within it: [1, 2] counts as 3. An anchor
        // written again replaces the earlier one.
        if (!anchor.empty()) _anchors[anchor] = {value, _valueCount - countBefore};
        return value;
    }

    Json ReadAlias() {
        const std::string name = TextOf(_event->alias.anchor);
        const auto anchor = _anchors.find(name);
        if (anchor == _anchors.end()) throw DataError(fmt::format("There is no anchor '{}' above.", name), _where);
        // The whole size is added and checked before the copy is made. As aliases inside an anchor
        // count in its size too, ten aliases of a value of size 11 make a list of size 111, and
        // growth by nesting is noticed early.
        _valueCount += anchor->second.size;
        if (_valueCount > MostYamlValues) throw DataError("These aliases expand to too much.", _where);
        return anchor->second.value;
    }

    Json ReadList(int depth) {
        Json list = Json::List();
        while (Next() != FYET_SEQUENCE_END) list.Items().push_back(ReadValue(depth + 1));
        // Content is kept for as long as it is mounted: without the room that growing left.
        list.Items().shrink_to_fit();
        return list;
    }

    Json ReadMap(int depth) {
        Json map = Json::Map();
        while (Next() != FYET_MAPPING_END) {
            if (_event->type != FYET_SCALAR) throw DataError("A key must be a plain word or text.", _where);
            std::string name = TextOf(_event->scalar.value);
            const SourceLine where = _where;
            if (map.Find(name)) throw DataError(fmt::format("'{}' is written twice.", name), where);
            Next();
            Json value = ReadValue(depth + 1);
            // A member gets the line of its key, which is where a reader looks, even if its value
            // starts further down.
            value.where = where;
            map.Members().push_back({std::move(name), std::move(value)});
        }
        // Merged after all keys are read, so a key written in the map wins over the merged one,
        // whether it stands before or after "<<".
        if (const std::optional<Json> merged = map.Take("<<"))
            for (const Json::Member& member : merged->Members())
                if (!map.Find(member.name)) map.Members().push_back(member);
        map.Members().shrink_to_fit();
        return map;
    }

    // Declared before the parser and so destroyed after it, as the parser reports to it.
    std::unique_ptr<fy_diag, decltype(&fy_diag_destroy)> _diagnostics{nullptr, &fy_diag_destroy};
    std::unique_ptr<fy_parser, decltype(&fy_parser_destroy)> _parser{nullptr, &fy_parser_destroy};
    fy_event* _event = nullptr;
    SourceLine _where;
    std::map<std::string, Anchor> _anchors;
    size_t _valueCount = 0;
};

}

SourceLine TopOf(std::string_view fileName) {
    // Values may be kept anywhere, so the names that they point at stay for good.
    static auto& fileNames = *new std::set<std::string>();
    // A set never moves its elements, so the pointer holds as more names are added, and a name
    // seen before gives the same pointer again.
    return {&*fileNames.emplace(fileName).first, 1};
}

Json ParseYaml(std::string_view text, std::string_view fileName) {
    return YamlParser(text, TopOf(fileName)).ReadDocument();
}

}
