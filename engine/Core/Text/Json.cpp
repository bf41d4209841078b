/*
 * Keeps a scalar as text plus a kind, and turns that text into a number or truth only when one of
 * the As methods asks for it. Those methods go by the text and not by the kind, which is how a
 * string holding "5" also reads as a number. A mismatch ends in FailExpecting, which throws a
 * DataError carrying the value's own `where`. Lookups in maps are linear searches that go by the
 * first member of a name.
 */
#include "engine/Core/Text/Json.h"

#include "engine/Core/Text/Text.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr size_t LongestQuotedValue = 40;
/// From here on a double no longer tells neighbouring integers apart.
constexpr double FirstInexactWhole = 0x1p53;

std::string WithPlace(std::string_view message, SourceLine where) {
    return where.file ? fmt::format("{}:{}: {}", *where.file, where.line, message) : std::string(message);
}

// A whole number gets ".0" so that its text still shows a floating value: 3 becomes "3.0", while
// "0.1" and "1e+20" stay as they are. The check for finite values comes first, or "NaN" would
// become "NaN.0"; such text is returned as a string, since JSON has no number for it.
template <class Number> Json FloatingJson(Number value) {
    std::string text = Text::FromNumber(value);
    if (!std::isfinite(value)) return text;
    if (text.find_first_of(".e") == text.npos) text += ".0";
    return {EJsonKind::Number, std::move(text)};
}

// A list or map is only named, not printed, and a long scalar is cut to LongestQuotedValue
// characters, so the message stays short whatever the content holds.
[[noreturn]] void FailExpecting(std::string_view expected, const Json& found) {
    const std::string what = found.IsList()  ? "a list"
                             : found.IsMap() ? "a map"
                                             : std::string(Text::Left(found.ToString(), LongestQuotedValue));
    found.Fail(fmt::format("Expected {}, found {}.", expected, what));
}

/// An integer that was written as "3.0" or "1e3".
std::optional<int64_t> ParseWholeFloating(std::string_view text) {
    // "1e3" gives 1000 and "2.5" gives nothing. NaN fails the comparison with its own truncation
    // and infinity fails the size limit, so the cast below only sees values that fit. From 2^53
    // on, the double may already have been rounded to a neighbour of the written integer.
    const std::optional<double> value = Text::ParseDouble(text);
    if (!value || *value != std::trunc(*value) || std::abs(*value) >= FirstInexactWhole) return std::nullopt;
    return static_cast<int64_t>(*value);
}

/// The value of the member of that name in a map's members, const or not; null when there is none.
template <class Members> auto* FindMember(Members& members, std::string_view name) {
    const auto member = std::ranges::find(members, name, &Json::Member::name);
    return member == members.end() ? nullptr : &member->value;
}

// Integers are compared exactly before doubles are tried: 9007199254740992 and 9007199254740993
// round to the same double but must differ. The unsigned step covers values above the signed
// range. "1" and "1.0" meet as doubles, and equal text settles numbers that no double can hold.
bool AreEqualNumbers(std::string_view a, std::string_view b) {
    if (Text::ParseInt64(a) && Text::ParseInt64(b)) return Text::ParseInt64(a) == Text::ParseInt64(b);
    if (Text::ParseUnsigned(a) && Text::ParseUnsigned(b)) return Text::ParseUnsigned(a) == Text::ParseUnsigned(b);
    return a == b || (Text::ParseDouble(a) && Text::ParseDouble(a) == Text::ParseDouble(b));
}

}

DataError::DataError(std::string_view message, SourceLine where)
    : std::runtime_error(WithPlace(message, where)), _hasPlace(where.file != nullptr) {}

Json::Json() = default;

Json::Json(std::nullptr_t) {}

Json::Json(bool value) : Json(EJsonKind::Bool, value ? "true" : "false") {}

Json::Json(float value) : Json(FloatingJson(value)) {}

Json::Json(double value) : Json(FloatingJson(value)) {}

Json::Json(std::string value) : Json(EJsonKind::String, std::move(value)) {}

Json::Json(std::string_view value) : Json(std::string(value)) {}

// Without this overload a string literal would convert to bool, because a built-in pointer
// conversion is preferred to one through a class.
Json::Json(const char* value) : Json(std::string(value)) {}

// Keeps `_kind` and the alternative held by `_value` in step, which Items and Members rely on in
// std::get. The text is ignored for a list or map, and a null holds an empty string.
Json::Json(EJsonKind kind, std::string text) : _kind(kind) {
    if (kind == EJsonKind::List)
        _value.emplace<std::vector<Json>>();
    else if (kind == EJsonKind::Map)
        _value.emplace<std::vector<Member>>();
    else
        _value = std::move(text);
}

Json Json::List() {
    return {EJsonKind::List, ""};
}

Json Json::List(std::vector<Json> items) {
    Json list = List();
    list._value = std::move(items);
    return list;
}

Json Json::Map() {
    return {EJsonKind::Map, ""};
}

Json Json::Map(std::vector<Member> members) {
    Json map = Map();
    map._value = std::move(members);
    return map;
}

// Lists and maps give an empty text instead of failing, so the As methods need no check of the
// kind: the empty text does not parse, and their own error then reports "a list" or "a map".
const std::string& Json::Scalar() const {
    static const std::string None;
    const std::string* text = std::get_if<std::string>(&_value);
    return text ? *text : None;
}

bool Json::AsBool() const {
    if (const auto value = Text::ParseBool(Scalar())) return *value;
    FailExpecting("true or false", *this);
}

int64_t Json::AsInt() const {
    // The exact parse comes first so that integers beyond 2^53 keep all their digits; only text
    // such as "3.0" goes through a double.
    if (const auto value = Text::ParseInt64(Scalar())) return *value;
    if (const auto value = ParseWholeFloating(Scalar())) return *value;
    FailExpecting("a whole number", *this);
}

uint64_t Json::AsUnsigned() const {
    if (const auto value = Text::ParseUnsigned(Scalar())) return *value;
    if (const auto value = ParseWholeFloating(Scalar()); value && *value >= 0) return static_cast<uint64_t>(*value);
    FailExpecting("a whole number that is not negative", *this);
}

double Json::AsDouble() const {
    if (const auto value = Text::ParseDouble(Scalar())) return *value;
    FailExpecting("a number", *this);
}

float Json::AsFloat() const {
    if (const auto value = Text::ParseFloat(Scalar())) return *value;
    // The float parse also gives nothing for a number too close to zero. So 1e-50 becomes 0 here,
    // 1e50 is refused as too large, and text that is no number already fails inside AsDouble.
    if (std::abs(AsDouble()) < 1) return 0;
    FailExpecting("a smaller number", *this);
}

const std::string& Json::AsString() const {
    if (IsNull() || IsList() || IsMap()) FailExpecting("a text", *this);
    return Scalar();
}

const std::vector<Json>& Json::Items() const {
    if (!IsList()) FailExpecting("a list", *this);
    return std::get<std::vector<Json>>(_value);
}

std::vector<Json>& Json::Items() {
    if (!IsList()) FailExpecting("a list", *this);
    return std::get<std::vector<Json>>(_value);
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsMap()) FailExpecting("a map", *this);
    return std::get<std::vector<Member>>(_value);
}

std::vector<Json::Member>& Json::Members() {
    if (!IsMap()) FailExpecting("a map", *this);
    return std::get<std::vector<Member>>(_value);
}

const Json* Json::Find(std::string_view name) const {
    return IsMap() ? FindMember(Members(), name) : nullptr;
}

Json* Json::Find(std::string_view name) {
    return IsMap() ? FindMember(Members(), name) : nullptr;
}

// A replaced member keeps its position. When this is no map, Find gives null and Members then
// throws. Adding may move the members in memory, so pointers from an earlier Find must not be used
// afterwards.
void Json::Set(std::string_view name, Json value) {
    if (Json* existing = Find(name))
        *existing = std::move(value);
    else
        Members().push_back({std::string(name), std::move(value)});
}

std::optional<Json> Json::Take(std::string_view name) {
    if (!IsMap()) return std::nullopt;
    std::vector<Member>& members = Members();
    const auto member = std::ranges::find(members, name, &Member::name);
    if (member == members.end()) return std::nullopt;
    // The value is moved out before the erase, which shifts the later members down over it.
    Json value = std::move(member->value);
    members.erase(member);
    return value;
}

void Json::Fail(std::string_view message) const {
    throw DataError(message, where);
}

// The kinds must match first, so the string "1" never equals the number 1.
bool Json::operator==(const Json& other) const {
    if (_kind != other._kind) return false;
    if (IsNumber()) return AreEqualNumbers(Scalar(), other.Scalar());
    if (IsList()) return Items() == other.Items();
    if (!IsMap()) return IsNull() || Scalar() == other.Scalar();

    // Equal sizes plus a counterpart for each member make the order irrelevant: {"a":1,"b":2}
    // equals {"b":2,"a":1}. This relies on names being unique within a map, as Set keeps them.
    return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const Member& member) {
               const Json* counterpart = other.Find(member.name);
               return counterpart && *counterpart == member.value;
           });
}

}
