#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Core/Types/Serializer.h"

namespace Engine {

/// How a property is held. Those from `Bool` on step from key to key.
enum class EPropertyKind : uint8_t { Float, Vec2, Vec3, Vec4, Color, Int, Rotation, Bool, Active, Enabled, Other };

/// A value of a field of kind `Other`, kept outside any object.
using BoxedValue = std::shared_ptr<void>;
BoxedValue MakeBoxedValue(const Codec& codec);

inline Vec4 ToNumbers(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Vec4 ToNumbers(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// What one property holds in a pose.
struct PropertyValue {
    static constexpr uint8_t AllChannels = 0b1111;

    Vec4 numbers{0};             ///< For a rotation, its quaternion.
    const void* boxed = nullptr; ///< For kind `Other`; null at rest.
    uint8_t driven = 0;          ///< A bit for each of the numbers that an animation has set.

    Quat Rotation() const { return {numbers.w, numbers.x, numbers.y, numbers.z}; }
};

/// One property of one object, which remembers its rest value for as long as it is driven.
class PropertyTarget {
public:
    /// `field` is of the object's own type; null for `Active`.
    PropertyTarget(Object& object, const Field* field, EPropertyKind kind);

    bool IsAlive() const { return static_cast<bool>(_object); }
    bool operator==(const PropertyTarget& other) const { return _object == other._object && _place == other._place; }

    /// What it would hold if nothing drove it: the value to build a pose on.
    PropertyValue Rest();
    /// Sets a value that was built on `Rest`. The object is told only of a real change.
    void Show(const PropertyValue& value);
    /// Returns it to rest, except where someone else has set it since it was last shown.
    void Release();

    void Mix(PropertyValue& value, const PropertyValue& other, float weight) const;

private:
    Vec4 Get() const;
    void Set(const PropertyValue& value);
    void ShowBoxed(const void* boxed);

    Ref<Object> _object;
    void* _place = nullptr;
    const Codec* _codec = nullptr;
    EPropertyKind _kind;
    PropertyValue _shown;
    Vec4 _rest{0};
    BoxedValue _boxedRest;
};

}
