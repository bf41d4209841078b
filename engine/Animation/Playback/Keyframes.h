#pragma once

#include "engine/Animation/Ease.h"
#include "engine/Core/Math/Math.h"

#include <functional>

namespace Engine {

/// Up to four numbers that change over time: the body of a track or a curve.
class Keyframes {
public:
    /// How a key is approached; none for the smooth curve.
    using Approach = std::optional<EEase>;

    Keyframes() = default;
    /// Reads a map of `seconds: value`, with "ease" and "shift" if it has them, or a single value.
    Keyframes(const Json& from, Approach usual, const std::function<Vec4(const Json&)>& readValue);

    /// Reads "Smooth" or the name of an ease.
    static Approach ReadApproach(std::string_view name, SourceLine where);
    /// Reads a time or a threshold that stands as the name of a map's member.
    static float ReadMark(std::string_view text, SourceLine where);

    bool IsEmpty() const { return _keys.empty(); }
    float LastTime() const { return _keys.back().time; }
    float Shift() const { return _shift; }
    /// Makes every value hold until the next key.
    void MakeStepped();
    /// Leads the last key back to the first, which comes again `period` seconds after itself.
    void MakeLoop(float period);

    Vec4 At(float time) const;

private:
    struct Key {
        float time;
        Approach approach;
        Vec4 value;
        Vec4 slope{0};
    };

    static Vec4 SlopeBetween(const Key& before, const Key& key, const Key& after);
    static Vec4 Between(const Key& from, const Key& to, float time);

    std::vector<Key> _keys;
    float _shift = 0;
    float _period = 0; ///< 0 unless it loops.
};

}
