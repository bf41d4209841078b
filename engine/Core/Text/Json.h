#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Where a value of a content file was written. Values from anywhere else have none.
struct SourceLine {
    const std::string* file = nullptr; ///< Lives as long as the content that was read from it.
    int line = 0;
};

/// Text or content that is malformed, or does not fit the type that it is read into.
struct DataError : std::runtime_error {
    /// The message starts with "file:line: " when the place is known.
    explicit DataError(std::string_view message, SourceLine where = {});

    bool HasPlace() const { return _hasPlace; }

private:
    bool _hasPlace;
};

enum class EJsonKind : uint8_t { Null, Bool, Number, String, List, Map };
enum class EJsonLayout { Compact, Indented };

/// A JSON value, which is also what content files are read into. Maps keep their order, and numbers their exact text.
class Json {
public:
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T> Json(T value) : Json(EJsonKind::Number, std::to_string(value)) {}
    /// The shortest text that reads back as the same number; a whole one ends in ".0". Not finite becomes a string.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    /// A scalar as it was written; a `Bool` is "true" or "false".
    Json(EJsonKind kind, std::string text);

    static Json List();
    static Json List(std::vector<Json> items);
    static Json Map();
    static Json Map(std::vector<Member> members);

    /// Throws `DataError` for text that is not JSON or is nested absurdly deep. A repeated name keeps its last value.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    std::string ToString(EJsonLayout layout = EJsonLayout::Compact) const;

    EJsonKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == EJsonKind::Null; }
    bool IsNumber() const { return _kind == EJsonKind::Number; }
    bool IsString() const { return _kind == EJsonKind::String; }
    bool IsList() const { return _kind == EJsonKind::List; }
    bool IsMap() const { return _kind == EJsonKind::Map; }

    // Each of these throws `DataError`, saying what was expected and found, when the value is something else.
    // Numbers and truths are also taken from strings that hold one, and an integer from a whole "3.0".
    bool AsBool() const;
    int64_t AsInt() const;
    uint64_t AsUnsigned() const;
    double AsDouble() const;
    float AsFloat() const;
    /// A string, or a number or truth as it was written.
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// The member of that exact name; null when there is none or this is no map.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// Replaces the member of that name, or adds it at the end.
    void Set(std::string_view name, Json value);
    /// Removes the member and hands it over.
    std::optional<Json> Take(std::string_view name);

    /// Throws a `DataError` about this value.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Equal in meaning: 1 equals 1.0, and neither the order of members nor `where` counts.
    bool operator==(const Json& other) const;

    SourceLine where;

private:
    /// The text of a scalar, which lists and maps have none of.
    const std::string& Scalar() const;

    EJsonKind _kind = EJsonKind::Null;
    /// A scalar's text, a list's items or a map's members: content holds many values, so each holds only one of them.
    std::variant<std::string, std::vector<Json>, std::vector<Member>> _value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}
