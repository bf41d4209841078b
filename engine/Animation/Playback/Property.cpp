/*
 * Parses the name of an animated property, finds its target below an entity, and combines keys
 * with its value. The constructor splits the name into path, component, field and channel, and
 * refuses what cannot be animated. Find resolves the result against a given root. ReadKey widens
 * content to four numbers, and Apply lays such a key over a value according to the mode: replace,
 * add or multiply. Rotations are keyed as Euler angles but held as quaternions, so they take a
 * path of their own.
 */
#include "engine/Animation/Playback/Property.h"

#include "engine/Core/Text/Text.h"
#include "engine/Scene/Component.h"

namespace Engine {

namespace {

EPropertyKind PropertyKindOf(const Field& field) {
    const std::type_info& type = field.codec->type;
    if (type == typeid(float)) return EPropertyKind::Float;
    if (type == typeid(Vec2)) return EPropertyKind::Vec2;
    if (type == typeid(Vec3)) return EPropertyKind::Vec3;
    if (type == typeid(Vec4)) return EPropertyKind::Vec4;
    if (type == typeid(Color)) return EPropertyKind::Color;
    if (type == typeid(int)) return EPropertyKind::Int;
    if (type == typeid(Quat)) return EPropertyKind::Rotation;
    if (type == typeid(bool)) return field.name == "enabled" ? EPropertyKind::Enabled : EPropertyKind::Bool;
    return EPropertyKind::Other;
}

// Counts the channels that a letter can choose; 0 for kinds that have none.
size_t ChannelCountOf(EPropertyKind kind) {
    switch (kind) {
    case EPropertyKind::Vec2: return 2;
    case EPropertyKind::Vec3:
    case EPropertyKind::Rotation: return 3;
    case EPropertyKind::Vec4:
    case EPropertyKind::Color: return 4;
    default: return 0;
    }
}

template <class T> T ReadKeyAs(const Json& from) {
    T value{};
    ReadValue(value, from, Reader{EJsonMode::Content});
    return value;
}

}

// `Body/Arm.position.x+` adds to one channel: its path is Body, Arm, and its words become Body,
// Transform, position, x. The name is stored before the mark is cut off, so that errors show it as
// written.
Property::Property(std::string_view name, SourceLine where) : _name(name), _where(where) {
    if (name.ends_with('+')) _mode = EMode::Add;
    if (name.ends_with('*')) _mode = EMode::Multiply;
    if (_mode != EMode::Replace) name.remove_suffix(1);

    std::vector<std::string> words = Text::Split(name, '.');
    if (words.size() < 2) Fail("expected an entity, a dot and a property, such as Body.position or .scale");
    // Nothing before the dot, as in `.scale`, leaves the path empty and means the root itself.
    if (!words[0].empty()) _path = Text::Split(words[0], '/');
    if (words[1] == "position" || words[1] == "rotation" || words[1] == "scale")
        words.insert(words.begin() + 1, "Transform");

    // `active` belongs to the entity rather than a component, so it leaves `_type` unset, which
    // Find relies on.
    if (words.size() == 3 || words.size() == 4)
        ChooseField(words[1], words[2]);
    else if (words.size() != 2 || words[1] != "active")
        Fail("expected position, rotation, scale, active or Component.field after the entity");
    if (words.size() == 4) ChooseChannel(words[3]);

    // These checks need the kind, which is known only once the field is chosen.
    if (_mode != EMode::Replace && IsStepped()) Fail("only numbers can be relative");
    if (_mode == EMode::Multiply && _kind == EPropertyKind::Rotation) Fail("a rotation is made relative with +");
}

void Property::ChooseField(std::string_view typeName, std::string_view fieldName) {
    // `Light#Left` asks for a Light labelled Left. The label is read first, because the next step
    // cuts it off.
    if (const size_t mark = typeName.find('#'); mark != typeName.npos) {
        _label = typeName.substr(mark + 1);
        typeName = typeName.substr(0, mark);
    }
    _type = Types::Find(typeName, TypeOf<Component>(), _where);
    if (!_type) Fail(fmt::format("there is no component type {}", typeName));
    _field = _type->FindField(fieldName);
    if (!_field) Fail(fmt::format("{} has no field {}", typeName, fieldName));
    _kind = PropertyKindOf(*_field);
}

void Property::ChooseChannel(std::string_view letter) {
    const std::string_view letters = _kind == EPropertyKind::Color ? "rgba" : "xyzw";
    const size_t channel = letter.size() == 1 ? letters.find(letter) : letters.npos;
    // A letter that is not found gives npos, the largest size_t, so this one test also refuses it.
    // On a Vec2, z is channel 2 and fails as well.
    if (channel >= ChannelCountOf(_kind)) Fail(fmt::format("{} has no channel {}", _field->name, letter));
    _channel = static_cast<int>(channel);
}

void Property::Fail(std::string_view problem) const {
    throw DataError(fmt::format("Cannot animate '{}': {}.", _name, problem), _where);
}

Vec4 Property::ReadKey(const Json& from) const {
    if (IsStepped()) return {from.AsBool(), 0, 0, 0};
    if (_channel) return {from.AsFloat(), 0, 0, 0};
    switch (_kind) {
    case EPropertyKind::Vec2: return {ReadKeyAs<Vec2>(from), 0, 0};
    case EPropertyKind::Vec3: return {ReadKeyAs<Vec3>(from), 0};
    case EPropertyKind::Vec4: return ReadKeyAs<Vec4>(from);
    case EPropertyKind::Color: return ToNumbers(ReadKeyAs<Color>(from));
    // One number is a heading, as for an entity.
    case EPropertyKind::Rotation: return {from.IsNumber() ? Axis::Up * from.AsFloat() : ReadKeyAs<Vec3>(from), 0};
    default: return {from.AsFloat(), 0, 0, 0};
    }
}

// Goes through the field's own codec, so it needs a field; `active` has none.
BoxedValue Property::ReadBoxed(const Json& from, const Reader& reader) const {
    BoxedValue value = MakeBoxedValue(*_field->codec);
    _field->codec->read(value.get(), from, reader);
    return value;
}

// Gives the key that changes nothing: 0 when adding, 1 when multiplying, otherwise the present
// value.
Vec4 Property::NeutralKey(const PropertyValue& value) const {
    if (_mode != EMode::Replace) return Vec4(_mode == EMode::Add ? 0 : 1);
    Vec4 key = value.numbers;
    if (_kind == EPropertyKind::Rotation) {
        const Vec3 angles = Math::ToEuler(value.Rotation());
        for (int i = 0; i < 3; ++i) key[i] = Math::DeltaAngle(0, angles[i]);
    }
    // Apply reads a single channel from x, wherever it sits in the value, so the number is put in
    // all four places.
    return _channel ? Vec4(key[*_channel]) : key;
}

void Property::Apply(PropertyValue& value, Vec4 key) const {
    if (_kind == EPropertyKind::Rotation) return ApplyRotation(value, key);
    if (_channel) {
        value.numbers[*_channel] = Combine(value.numbers[*_channel], key.x);
        // One bit for each channel: z sets bit 2, which is 4. Tracks for x and y can thus drive
        // one value together.
        value.driven |= 1 << *_channel;
        return;
    }
    for (int i = 0; i < 4; ++i) value.numbers[i] = Combine(value.numbers[i], key[i]);
    value.driven = PropertyValue::AllChannels;
}

void Property::ApplyRotation(PropertyValue& value, Vec4 key) const {
    Vec3 angles = key;
    if (_channel) {
        // When adding, the other angles are 0, so the turn is about one axis alone. When
        // replacing, they are taken from the present rotation and kept.
        angles = _mode == EMode::Add ? Vec3(0) : Math::ToEuler(value.Rotation());
        angles[*_channel] = key.x;
    }
    const Quat rotation = Math::FromEuler(angles);
    value.numbers = ToNumbers(_mode == EMode::Add ? value.Rotation() * rotation : rotation);
    // One angle affects the whole quaternion, so all channels count as driven.
    value.driven = PropertyValue::AllChannels;
}

float Property::Combine(float value, float key) const {
    return _mode == EMode::Add ? value + key : _mode == EMode::Multiply ? value * key : key;
}

std::optional<PropertyTarget> Property::Find(Entity& root) const {
    const Ref<Entity> entity = FindEntity(root);
    if (!entity) return std::nullopt;
    if (!_type) return PropertyTarget(*entity, nullptr, _kind);
    for (const auto& component : entity->Components()) {
        const Type& type = component->GetType();
        // The first component that fits wins. Derived types fit too, so the field is looked up
        // again on the actual type.
        if (type.Is(*_type) && (_label.empty() || _label == Entity::LabelOf(*component)))
            return PropertyTarget(*component, type.FindField(_field->name), _kind);
    }
    return std::nullopt;
}

Ref<Entity> Property::FindEntity(Entity& root) const {
    Ref<Entity> entity = root;
    // A name that is not found leaves the entity empty for the rest of the path.
    for (const std::string& name : _path)
        if (entity) entity = entity->FindBelow(name);
    return entity;
}

// Returns the error instead of throwing it, which leaves the decision to the caller.
DataError Property::NotFoundIn(const Entity& root) const {
    return DataError(fmt::format("{} has no '{}' to animate.", root.Path(), _name), _where);
}

}
