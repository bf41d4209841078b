/*
 * Looks up a field by name on the components of the entities a script names, and compares it as
 * JSON rather than as a C++ value. The script line is taken apart once; each time the condition is
 * asked, AnyCalled picks the entities and CompareField goes through their components.
 */
#include "engine/Core/Text/Text.h"
#include "tools/playtest/Entities.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

/// `name` is the field's, or "Type.field" to pick one component.
const Field* FieldCalled(const Type& type, std::string_view name) {
    // On a type named Door, "Door.speed" is looked up as "speed"; on any other type the prefix
    // stays on.
    if (name.starts_with(type.Name() + ".")) name.remove_prefix(type.Name().size() + 1);
    return type.FindField(name);
}

/// What the field would write if it held `value`, so that an enum may be given by name and a colour as in content.
Json AsFieldWrites(const Json& value, const Field& field, const Component& holder) {
    // Without a scratch object to read into, the value is compared just as the script gives it.
    if (!holder.GetType().CanCreate()) return value;
    const std::unique_ptr<Object> scratch = holder.GetType().Create();
    // Reading into the scratch object leaves the entity's own field untouched.
    field.codec->read(field.In(*scratch), value, Reader{EJsonMode::Content, &holder});
    return field.codec->write(field.In(*scratch), Writer{&holder});
}

Finding CompareField(const Entity& entity, std::string_view name, const Json& expected) {
    std::vector<std::string> values;
    bool holds = false;
    for (const std::unique_ptr<Component>& component : entity.Components()) {
        const Field* field = FieldCalled(component->GetType(), name);
        if (!field) continue;
        const Json value = field->codec->write(field->In(*component), Writer{component.get()});
        // One match is enough, but the loop goes on so that the message lists each component with
        // this field.
        holds = holds || value == AsFieldWrites(expected, *field, *component);
        values.push_back(fmt::format("{}.{} {}", component->GetType().Name(), field->name, value.ToString()));
    }
    return {holds, values.empty() ? fmt::format("has no field {}", name) : "has " + Text::Join(values, " and ")};
}

const ConditionWord FieldWord("field NAME FIELD VALUE", [](Arguments& arguments) -> Condition {
    const std::string name = arguments.Word();
    const std::string field = arguments.Word();
    return [name, field, expected = arguments.Value()](const Playthrough&) {
        return AnyCalled(name, EInclude::Inactive,
                         [&](const Entity& entity) { return CompareField(entity, field, expected); });
    };
});

}

}
