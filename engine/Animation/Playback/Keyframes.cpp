/*
 * Keeps keys in order of time and evaluates the curve through them. The constructor reads and
 * sorts the keys and gives the inner ones their slopes. MakeLoop may then add a closing key and
 * set the slopes at the seam. At shifts and wraps the time, finds the keys on either side and
 * leaves the rest to Between; it needs at least one key.
 */
#include "engine/Animation/Playback/Keyframes.h"

#include "engine/Core/Text/Text.h"

#include <cmath>

namespace Engine {

Keyframes::Keyframes(const Json& from, Approach usual, const std::function<Vec4(const Json&)>& readValue) {
    if (!from.IsMap()) {
        _keys.push_back({0, usual, readValue(from)});
        return;
    }

    // The copy loses `ease` and `shift`, so that each member left is a key.
    Json keys = from;
    if (const auto ease = keys.Take("ease")) usual = ReadApproach(ease->AsString(), ease->where);
    if (const auto shift = keys.Take("shift")) _shift = shift->AsFloat();
    for (const auto& [name, value] : keys.Members()) {
        // `0.5 Linear` is a key at 0.5 with the ease Linear, which governs the stretch before the
        // key, not the one after it.
        const size_t space = name.find(' ');
        const Approach approach = space == name.npos ? usual : ReadApproach(name.substr(space + 1), value.where);
        _keys.push_back({ReadMark(name.substr(0, space), value.where), approach, readValue(value)});
    }
    if (_keys.empty()) from.Fail("Expected at least one key, such as {0: 1}.");

    std::ranges::sort(_keys, {}, &Key::time);
    // Two keys at one time would leave a span of 0 to divide by.
    if (const auto twin = std::ranges::adjacent_find(_keys, {}, &Key::time); twin != _keys.end())
        from.Fail(fmt::format("There are two keys at {}.", twin->time));
    // The first and last keys keep a slope of 0, so a smooth curve starts and ends level.
    for (size_t i = 1; i + 1 < _keys.size(); ++i) _keys[i].slope = SlopeBetween(_keys[i - 1], _keys[i], _keys[i + 1]);
}

Keyframes::Approach Keyframes::ReadApproach(std::string_view name, SourceLine where) {
    if (name == "Smooth") return std::nullopt;
    if (const auto ease = ParseEnum<EEase>(name)) return ease;
    throw DataError(fmt::format("There is no ease '{}'; try Smooth, Linear, Step or OutQuad.", name), where);
}

float Keyframes::ReadMark(std::string_view text, SourceLine where) {
    const auto number = Text::ParseFloat(text);
    if (number && std::isfinite(*number)) return *number;
    throw DataError(fmt::format("Expected a number before the colon, but found '{}'.", text), where);
}

void Keyframes::MakeStepped() {
    for (Key& key : _keys) key.approach = EEase::Step;
}

void Keyframes::MakeLoop(float period) {
    if (_keys.size() < 2) return;
    _period = period;

    Key again = _keys.front();
    again.time += period;
    // With keys at 0 and 0.6 and a period of 1, the first comes again at 1, and the key at 0.6
    // gets a slope now that it has neighbours on both sides.
    if (LastTime() < again.time) {
        Key& last = _keys.back();
        last.slope = SlopeBetween(_keys[_keys.size() - 2], last, again);
        _keys.push_back(again);
    }
    if (_keys.back().value != again.value) return;

    // With keys at 0, 0.6 and 1, the key before the seam lies at 0.6 - 1 = -0.4. Both ends get the
    // same slope, so the curve runs on without a kink.
    Key before = _keys[_keys.size() - 2];
    before.time -= period;
    _keys.front().slope = _keys.back().slope = SlopeBetween(before, _keys[0], _keys[1]);
}

Vec4 Keyframes::At(float time) const {
    const float start = _keys.front().time;
    time -= _shift;
    // With a start of 0.2 and a period of 1, time 1.5 becomes 0.2 + 0.3 = 0.5.
    if (_period > 0) time = start + Math::Repeat(time - start, _period);

    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;
    return Between(next[-1], *next, time);
}

Vec4 Keyframes::SlopeBetween(const Key& before, const Key& key, const Key& after) {
    const Vec4 in = (key.value - before.value) / (key.time - before.time);
    const Vec4 out = (after.value - key.value) / (after.time - key.time);
    // The harmonic mean is under twice the gentler slope, which keeps the curve between its keys.
    Vec4 slope(0);
    // Slopes of 1 and 3 give 6 / 4 = 1.5. Where the directions differ or one side is flat, the
    // slope stays 0, so that a peak is not overshot.
    for (int i = 0; i < 4; ++i)
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    return slope;
}

Vec4 Keyframes::Between(const Key& from, const Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 rise = to.value - from.value;
    if (to.approach) return from.value + rise * Eased(*to.approach, t);
    // A cubic Hermite curve. Slopes are per unit of time, hence the factor `span`; their part
    // vanishes at t = 0 and t = 1, so the curve meets both keys.
    return from.value + rise * (t * t * (3 - 2 * t)) + (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
}

}
