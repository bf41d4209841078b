/*
 * Turns expanded descriptions into live entities in two passes. `Add` makes an entity, sets its
 * plain keys at once, attaches its components and then recurses into its children. The components'
 * fields are only queued in `_unread`, as pointers into the description. `ReadFields` reads that
 * queue once the entities that fields may refer to exist.
 */
#include "engine/Content/Loading/EntityBuilder.h"

#include "engine/Content/Loading/TemplateExpander.h"

#include <cctype>

namespace Engine {

namespace {

template <class T> T ValueOf(const Json& from) {
    T value{};
    ReadValue(value, from, Reader{EJsonMode::Content});
    return value;
}

/// Two numbers are a point of the floor.
Vec3 PlaceOf(const Json& at) {
    // A list of [3, 5] becomes (3, 0, 5); any other count is read as an ordinary vector.
    if (at.Items().size() != 2) return ValueOf<Vec3>(at);
    return {at.Items()[0].AsFloat(), 0, at.Items()[1].AsFloat()};
}

}

Entity& EntityBuilder::Add(const Json& description, Entity* parent) {
    Entity& entity = Entity::Add("Entity", _scene, parent);
    for (const auto& [key, value] : description.Members())
        if (key != "children") Set(entity, key, value);
    // Children come last, so a parent has its own name and components before they are made.
    if (const Json* children = description.Find("children"))
        for (const Json& child : children->Items()) Add(child, &entity);
    return entity;
}

void EntityBuilder::ReadFields() const {
    for (const auto& [component, fields] : _unread) Reader{EJsonMode::Content}.ReadFields(*component, *fields);
}

void EntityBuilder::Set(Entity& entity, const std::string& key, const Json& value) {
    if (key == "name")
        entity._name = value.AsString();
    else if (key == "tag")
        entity._tag = ValueOf<std::string>(value);
    else if (key == "layer")
        entity._layer.Read(value);
    else if (key == "active")
        entity._isActiveSelf = value.AsBool();
    else if (key == "at")
        entity.GetTransform().SetLocalPosition(PlaceOf(value));
    else if (key == "rotation")
        entity.GetTransform().SetLocalRotation(ValueOf<Quat>(value));
    else if (key == "scale")
        entity.GetTransform().SetLocalScale(ValueOf<Vec3>(value));
    else if (key == TemplateExpander::TemplateNamesKey)
        entity._templateNames = ValueOf<std::vector<std::string>>(value);
    else if (std::isupper(static_cast<unsigned char>(key[0])))
        AddComponent(entity, key, value);
    else
        value.Fail(
            fmt::format("An entity has no '{}'. It has: name, tag, layer, active, at, rotation, scale, template, "
                        "with, override, children, and components, which are capitalised.",
                        key));
}

void EntityBuilder::AddComponent(Entity& entity, std::string_view key, const Json& fields) {
    const std::string_view name = key.substr(0, key.find('#'));
    const Type* type = Types::Find(name, TypeOf<Component>(), fields.where);
    if (!type) fields.Fail(fmt::format("There is no component called '{}'.", name));
    if (!type->CanCreate()) fields.Fail(fmt::format("{} is abstract: name one of its kinds.", name));

    // Without a '#', name and key are equally long: for "Light" the minimum of 6 and 5 is 5, which
    // gives an empty label where `substr(6)` would throw.
    const std::string_view label = key.substr(std::min(name.size() + 1, key.size()));
    const bool isTransform = type == &TypeOf<Transform>();
    // An entity already has its transform, so that one takes the fields instead of a second being
    // attached.
    _unread.emplace_back(isTransform ? &entity.GetTransform() : &entity.Attach(*type, std::string(label)), &fields);
}

}
