/*
 * Reads and writes one field or switch of an object for animations, and can put it back as it was.
 * A pose is built on what Rest returns, blended with Mix, and handed to Show, which remembers it
 * in _shown. Rest, Show and Release compare the object with _shown to tell the animation's own
 * writes from those of other code, so a pose must start from Rest. Numeric kinds travel as four
 * floats, while kind Other is copied whole through its codec.
 */
#include "engine/Animation/Playback/PropertyTarget.h"

#include "engine/Scene/Component.h"

namespace Engine {

namespace {

// Nothing checks the type: T must be exactly what the field holds.
template <class T> T& FieldAt(void* place) {
    return *static_cast<T*>(place);
}

}

// The codec's destroy is the deleter, so the value is freed as its real type although the pointer
// is void.
BoxedValue MakeBoxedValue(const Codec& codec) {
    return {codec.create(), codec.destroy};
}

PropertyTarget::PropertyTarget(Object& object, const Field* field, EPropertyKind kind) : _object(object), _kind(kind) {
    if (!field) return;
    _place = field->In(object);
    _codec = field->codec;
}

// Channels that nothing drives are read afresh, while driven ones keep the number remembered from
// before they were driven.
PropertyValue PropertyTarget::Rest() {
    if (!IsAlive() || _shown.driven == PropertyValue::AllChannels) return {_rest};
    const Vec4 current = Get();
    for (int i = 0; i < 4; ++i)
        if (!(_shown.driven >> i & 1)) _rest[i] = current[i];
    return {_rest};
}

void PropertyTarget::Show(const PropertyValue& value) {
    if (!IsAlive() || !(value.driven | _shown.driven)) return;
    // Must come before _shown is replaced, as ShowBoxed compares with the box shown last.
    if (_kind == EPropertyKind::Other) ShowBoxed(value.boxed);

    // A channel that is not driven may have been set since the pose was begun, by a hook that the pose set off.
    const Vec4 current = Get();
    // Includes channels driven last time but not now, which get their rest number back from
    // `value`.
    const uint8_t touched = value.driven | _shown.driven;
    _shown = value;
    for (int i = 0; i < 4; ++i)
        if (!(touched >> i & 1)) _shown.numbers[i] = current[i];
    // The field holds whole numbers: an unrounded 2.4 would differ from the stored 2 on every
    // call, and Release would take that for someone else's change.
    if (_kind == EPropertyKind::Int) _shown.numbers.x = std::round(value.numbers.x);
    if (_shown.numbers != current) Set(_shown);
}

void PropertyTarget::Release() {
    if (!IsAlive()) return;
    const Vec4 current = Get();
    // A number that differs from the one shown was set by other code, so its bit is dropped and
    // Rest adopts it: with x and y driven and x overwritten, 0b0011 becomes 0b0010 and only y goes
    // back. A rotation drops all four, since parts of two quaternions do not make one.
    for (int i = 0; i < 4; ++i)
        if (current[i] != _shown.numbers[i]) _shown.driven &= _kind == EPropertyKind::Rotation ? 0 : ~(1 << i);
    Show(Rest());
}

void PropertyTarget::Mix(PropertyValue& value, const PropertyValue& other, float weight) const {
    const uint8_t driven = value.driven | other.driven;
    if (!driven) return;
    if (_kind >= EPropertyKind::Bool) {
        if (weight >= 0.5f) value = other;
    } else if (_kind == EPropertyKind::Rotation) {
        // A quaternion and its negative are the same rotation; taking the nearer one blends the
        // short way round.
        const Vec4 nearest = glm::dot(value.numbers, other.numbers) < 0 ? -other.numbers : other.numbers;
        value.numbers = glm::normalize(glm::mix(value.numbers, nearest, weight));
    } else {
        value.numbers += (other.numbers - value.numbers) * weight;
    }
    // Set last, because a step to `other` also copied its bits.
    value.driven = driven;
}

Vec4 PropertyTarget::Get() const {
    switch (_kind) {
    case EPropertyKind::Float: return {FieldAt<float>(_place), 0, 0, 0};
    case EPropertyKind::Vec2: return {FieldAt<Vec2>(_place), 0, 0};
    case EPropertyKind::Vec3: return {FieldAt<Vec3>(_place), 0};
    case EPropertyKind::Vec4: return FieldAt<Vec4>(_place);
    case EPropertyKind::Color: return ToNumbers(FieldAt<Color>(_place));
    case EPropertyKind::Int: return {FieldAt<int>(_place), 0, 0, 0};
    case EPropertyKind::Rotation: return ToNumbers(FieldAt<Quat>(_place));
    case EPropertyKind::Bool:
    case EPropertyKind::Enabled: return {FieldAt<bool>(_place), 0, 0, 0};
    case EPropertyKind::Active: return {static_cast<Entity&>(*_object).IsActiveSelf(), 0, 0, 0};
    // Reads as zeros, so numeric comparisons find no change while the numbers stay zero.
    case EPropertyKind::Other: break;
    }
    return Vec4(0);
}

void PropertyTarget::Set(const PropertyValue& value) {
    const Vec4 numbers = value.numbers;
    switch (_kind) {
    case EPropertyKind::Float: FieldAt<float>(_place) = numbers.x; break;
    case EPropertyKind::Vec2: FieldAt<Vec2>(_place) = numbers; break;
    case EPropertyKind::Vec3: FieldAt<Vec3>(_place) = numbers; break;
    case EPropertyKind::Vec4: FieldAt<Vec4>(_place) = numbers; break;
    case EPropertyKind::Color: FieldAt<Color>(_place) = {numbers.r, numbers.g, numbers.b, numbers.a}; break;
    case EPropertyKind::Int: FieldAt<int>(_place) = Math::RoundToInt(numbers.x); break;
    case EPropertyKind::Rotation: FieldAt<Quat>(_place) = value.Rotation(); break;
    case EPropertyKind::Bool: FieldAt<bool>(_place) = numbers.x != 0; break;
    // These two setters return at once and so skip OnFieldsChanged below.
    case EPropertyKind::Active: return static_cast<Entity&>(*_object).SetActive(numbers.x != 0);
    case EPropertyKind::Enabled: return static_cast<Component&>(*_object).SetEnabled(numbers.x != 0);
    case EPropertyKind::Other: return;
    }
    _object->OnFieldsChanged();
}

void PropertyTarget::ShowBoxed(const void* boxed) {
    if (boxed == _shown.boxed) return;
    // Leaving rest: the object's own value is saved before the first box overwrites it.
    if (!_shown.boxed) {
        _boxedRest = MakeBoxedValue(*_codec);
        _codec->copy(_boxedRest.get(), _place, {});
    }
    _codec->copy(_place, boxed ? boxed : _boxedRest.get(), {});
    _object->OnFieldsChanged();
}

}
