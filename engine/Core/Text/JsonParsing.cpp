/*
 * Builds a Json tree from the events of nlohmann's SAX parser, with the containers that are still
 * open on a stack. A finished value goes into the container on top, or becomes the result when
 * none is open; a container joins its parent only once it closes. A callback that returns false
 * ends the parse, after which Parse throws the kept fault and TryParse discards it.
 */
#include "engine/Core/Text/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

/// Copying, comparing and destroying a value all recurse, so its depth must stay within the stack.
constexpr size_t DeepestJsonNesting = 128;

/// Builds a value from the parser's events. It stops at the first fault, which it keeps.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json result;
    std::string fault;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    // Takes the number's source text and not the parsed double, so "0.10" is kept with its last
    // zero.
    bool number_float(double, const std::string& text) override { return Add({EJsonKind::Number, text}); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return Open(Json::List()); }
    bool end_array() override { return Close(); }
    bool start_object(size_t) override { return Open(Json::Map()); }
    bool end_object() override { return Close(); }

    // The name waits in its own container until the value arrives, so the keys of a nested map
    // cannot overwrite it.
    bool key(std::string& name) override {
        _open.back().nextName = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library starts its messages with a bracketed error code, which is cut off here.
        const std::string_view message = error.what();
        const size_t endOfErrorCode = message.find("] ");
        fault = "Not valid JSON: " + std::string(message.substr(endOfErrorCode + 2));
        return false;
    }

private:
    struct Container {
        Json value;
        std::string nextName;
    };

    // Set makes the last of repeated names win at the place of the first: {"a":1,"b":2,"a":3}
    // becomes {"a":3,"b":2}.
    bool Add(Json value) {
        if (_open.empty())
            result = std::move(value);
        else if (Container& parent = _open.back(); parent.value.IsMap())
            parent.value.Set(parent.nextName, std::move(value));
        else
            parent.value.Items().push_back(std::move(value));
        return true;
    }

    bool Open(Json container) {
        // Checked before the push, so 128 containers may be open at once and the 129th is refused.
        if (_open.size() == DeepestJsonNesting) {
            fault = "The JSON is nested too deeply.";
            return false;
        }
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // The value is moved out before the pop destroys it, and the pop comes before Add, so that
        // Add sees the parent on top.
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> _open;
};

}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) throw DataError(builder.fault);
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    // Without throwing: content tries text that is often no JSON.
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.result);
}

}
