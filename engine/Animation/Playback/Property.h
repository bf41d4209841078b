#pragma once

#include "engine/Animation/Playback/PropertyTarget.h"

namespace Engine {

class Entity;

/// What a track or an authored tween drives, by name: "Body.position.y+", "Card/Title.Image.color", ".active".
/// The numbers of its keys are those that content wrote: Euler angles for a rotation, the first alone for a channel.
class Property {
public:
    /// Throws `DataError` for a name that is malformed, or has an unknown type or field.
    Property(std::string_view name, SourceLine where);

    bool IsStepped() const { return _kind >= EPropertyKind::Bool; }
    /// Whether its keys are read with `ReadBoxed` rather than `ReadKey`.
    bool IsBoxed() const { return _kind == EPropertyKind::Other; }

    Vec4 ReadKey(const Json& from) const;
    BoxedValue ReadBoxed(const Json& from, const Reader& reader) const;
    /// The key that would leave `value` as it is.
    Vec4 NeutralKey(const PropertyValue& value) const;
    void Apply(PropertyValue& value, Vec4 key) const;

    /// None when `root` has no such entity or component.
    std::optional<PropertyTarget> Find(Entity& root) const;
    /// Says that `Find` found nothing.
    DataError NotFoundIn(const Entity& root) const;

private:
    enum class EMode { Replace, Add, Multiply };

    void ChooseField(std::string_view typeName, std::string_view fieldName);
    void ChooseChannel(std::string_view letter);
    [[noreturn]] void Fail(std::string_view problem) const;

    void ApplyRotation(PropertyValue& value, Vec4 key) const;
    float Combine(float value, float key) const;
    Ref<Entity> FindEntity(Entity& root) const;

    std::string _name;
    SourceLine _where;
    std::vector<std::string> _path; ///< Each name is looked for below the one before.
    const Type* _type = nullptr;    ///< Of the component; null for the entity's own switch.
    std::string _label;
    const Field* _field = nullptr;
    EPropertyKind _kind = EPropertyKind::Active;
    std::optional<int> _channel;
    EMode _mode = EMode::Replace;
};

}
