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

template <class Number> Json FloatingJson(Number value) {
    std::string text = Text::FromNumber(value);
    if (!std::isfinite(value)) return text;
    if (text.find_first_of(".e") == text.npos) text += ".0";
    return {EJsonKind::Number, std::move(text)};
}

[[noreturn]] void FailExpecting(std::string_view expected, const Json& found) {
    const std::string what = found.IsList()  ? "a list"
                             : found.IsMap() ? "a map"
                                             : std::string(Text::Left(found.ToString(), LongestQuotedValue));
    found.Fail(fmt::format("Expected {}, found {}.", expected, what));
}

/// An integer that was written as "3.0" or "1e3".
std::optional<int64_t> ParseWholeFloating(std::string_view text) {
    const std::optional<double> value = Text::ParseDouble(text);
    if (!value || *value != std::trunc(*value) || std::abs(*value) >= FirstInexactWhole) return std::nullopt;
    return static_cast<int64_t>(*value);
}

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

Json::Json(const char* value) : Json(std::string(value)) {}

Json::Json(EJsonKind kind, std::string text) : _kind(kind), _text(std::move(text)) {}

Json Json::List() {
    return {EJsonKind::List, ""};
}

Json Json::List(std::vector<Json> items) {
    Json list = List();
    list._items = std::move(items);
    return list;
}

Json Json::Map() {
    return {EJsonKind::Map, ""};
}

Json Json::Map(std::vector<Member> members) {
    Json map = Map();
    map._members = std::move(members);
    return map;
}

bool Json::AsBool() const {
    if (const auto value = Text::ParseBool(_text)) return *value;
    FailExpecting("true or false", *this);
}

int64_t Json::AsInt() const {
    if (const auto value = Text::ParseInt64(_text)) return *value;
    if (const auto value = ParseWholeFloating(_text)) return *value;
    FailExpecting("a whole number", *this);
}

uint64_t Json::AsUnsigned() const {
    if (const auto value = Text::ParseUnsigned(_text)) return *value;
    if (const auto value = ParseWholeFloating(_text); value && *value >= 0) return static_cast<uint64_t>(*value);
    FailExpecting("a whole number that is not negative", *this);
}

double Json::AsDouble() const {
    if (const auto value = Text::ParseDouble(_text)) return *value;
    FailExpecting("a number", *this);
}

float Json::AsFloat() const {
    if (const auto value = Text::ParseFloat(_text)) return *value;
    if (std::abs(AsDouble()) < 1) return 0;
    FailExpecting("a smaller number", *this);
}

const std::string& Json::AsString() const {
    if (IsNull() || IsList() || IsMap()) FailExpecting("a text", *this);
    return _text;
}

const std::vector<Json>& Json::Items() const {
    if (!IsList()) FailExpecting("a list", *this);
    return _items;
}

std::vector<Json>& Json::Items() {
    if (!IsList()) FailExpecting("a list", *this);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsMap()) FailExpecting("a map", *this);
    return _members;
}

std::vector<Json::Member>& Json::Members() {
    if (!IsMap()) FailExpecting("a map", *this);
    return _members;
}

const Json* Json::Find(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? nullptr : &member->value;
}

Json* Json::Find(std::string_view name) {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? nullptr : &member->value;
}

void Json::Set(std::string_view name, Json value) {
    if (Json* existing = Find(name))
        *existing = std::move(value);
    else
        Members().push_back({std::string(name), std::move(value)});
}

std::optional<Json> Json::Take(std::string_view name) {
    const auto member = std::ranges::find(_members, name, &Member::name);
    if (member == _members.end()) return std::nullopt;
    Json value = std::move(member->value);
    _members.erase(member);
    return value;
}

void Json::Fail(std::string_view message) const {
    throw DataError(message, where);
}

bool Json::operator==(const Json& other) const {
    if (_kind != other._kind) return false;
    if (IsNumber()) return AreEqualNumbers(_text, other._text);
    if (IsList()) return _items == other._items;
    if (!IsMap()) return IsNull() || _text == other._text;

    return _members.size() == other._members.size() && std::ranges::all_of(_members, [&](const Member& member) {
               const Json* counterpart = other.Find(member.name);
               return counterpart && *counterpart == member.value;
           });
}

}
