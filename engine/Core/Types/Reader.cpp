/*
 * Moves whole records between memory, JSON and other records by walking a type's field list and
 * calling each field's codec at the record's address plus the field's offset. `Reader`, `Writer`
 * and `Cloner` carry the context of one such walk, and the codecs of nested records come back here
 * with it. The overloads for an `Object` find its real type and address, then hand over to those
 * for untyped memory. A `Ref` that is not null goes through one installed resolver, which must be
 * set before the first is read or written.
 */
#include "engine/Core/Types/Reader.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Types/Serializer.h"

#include <ranges>

#include <fmt/format.h>

namespace Engine {

namespace {

Global<Ref<ReferenceResolver>> installedResolver;

void* At(void* record, const Field& field) {
    return static_cast<char*>(record) + field.offset;
}

const void* At(const void* record, const Field& field) {
    return static_cast<const char*>(record) + field.offset;
}

[[noreturn]] void FailUnknownField(const Type& type, const Json::Member& member) {
    const auto names = type.Fields() | std::views::transform(&Field::name);
    member.value.Fail(
        fmt::format("{} has no field '{}'. It has: {}.", type.Name(), member.name, fmt::join(names, ", ")));
}

}

void ReferenceResolver::Install(ReferenceResolver& resolver) {
    *installedResolver = resolver;
}

ReferenceResolver& ReferenceResolver::Installed() {
    if (!*installedResolver) throw DataError("References cannot be read or written before content is mounted.");
    return **installedResolver;
}

// Zeroing a nested record comes back here, so its members become zero or empty even where the
// struct has other initialisers.
void Detail::ZeroFields(const Type& type, void* record) {
    for (const Field& field : type.Fields()) field.codec->zero(At(record, field));
}

void Reader::ReadFields(const Type& type, void* record, const Json& from) const {
    std::vector<bool> isPresent(type.Fields().size());
    // Fields marked to be read first are filled before the others, whatever their order in the
    // map. The loop below meets them again and reads them a second time.
    for (const Field& field : type.Fields())
        if (const Json* value = field.isReadFirst ? from.Find(field.name) : nullptr)
            field.codec->read(At(record, field), *value, *this);

    // Null counts as a map without members, so in `Defaults` mode every field is then reset.
    if (!from.IsNull()) {
        for (const Json::Member& member : from.Members()) {
            if (const Field* field = type.FindField(member.name)) {
                field->codec->read(At(record, *field), member.value, *this);
                // `FindField` points into the type's own field list, so the distance from its
                // start is the index. With fields a and b and the map {b: 2}, only entry 1 is set,
                // and a is reset below.
                isPresent[field - type.Fields().data()] = true;
            } else if (mode == EJsonMode::Strict || mode == EJsonMode::Content) {
                FailUnknownField(type, member);
            }
        }
    }

    if (mode != EJsonMode::Defaults) return;
    for (size_t i = 0; i < isPresent.size(); ++i) {
        if (isPresent[i]) continue;
        const Field& field = type.Fields()[i];
        if (field.declaredDefault)
            field.codec->read(At(record, field), *field.declaredDefault, *this);
        else
            field.codec->zero(At(record, field));
    }
}

void Reader::ReadFields(Object& object, const Json& from) const {
    // An outer holder is kept, so paths inside nested objects start from the outermost one.
    // Offsets count from the start of the whole object, which `dynamic_cast<void*>` finds even
    // where its `Object` part lies elsewhere.
    Reader{mode, holder ? holder : &object}.ReadFields(object.GetType(), dynamic_cast<void*>(&object), from);
    try {
        object.OnFieldsChanged();
    } catch (const DataError& error) {
        // An error that knows its place is more exact than this map, so it passes unchanged.
        if (error.HasPlace()) throw;
        from.Fail(error.what());
    }
}

const Type& Reader::TakeType(const Type& base, Json& map) {
    // A class that can be made as it is may have a field of that name.
    const std::optional<Json> name = base.CanCreate() && base.FindField("type") ? std::nullopt : map.Take("type");
    const Type* type = name ? Types::Find(name->AsString(), base, name->where) : &base;
    if (!type) name->Fail(fmt::format("There is no {} called '{}'.", base.Name(), name->AsString()));
    // Reached by a base that cannot be created when no "type" is given, and also by a "type" that
    // names such a class.
    if (!type->CanCreate()) map.Fail(fmt::format("Say with 'type' which kind of {} this is.", type->Name()));
    return *type;
}

std::unique_ptr<Object> Reader::ReadNew(const Type& base, const Json& from) const {
    // `TakeType` removes a member, so it works on a copy. Left in, "type" would fail as an unknown
    // field in the strict modes.
    Json fields = from;
    std::unique_ptr<Object> object = TakeType(base, fields).Create();
    ReadFields(*object, fields);
    return object;
}

Json Writer::WriteFields(const Type& type, const void* record) const {
    Json map = Json::Map();
    for (const Field& field : type.Fields())
        map.Members().push_back({field.name, field.codec->write(At(record, field), *this)});
    return map;
}

Json Writer::WriteFields(const Object& object) const {
    return Writer{holder ? holder : &object}.WriteFields(object.GetType(), dynamic_cast<const void*>(&object));
}

Json Writer::WriteWithType(const Type& base, const Object& object) const {
    Json map = WriteFields(object);
    if (&object.GetType() != &base) map.Members().insert(map.Members().begin(), {"type", object.GetType().Name()});
    return map;
}

Object* Cloner::CopyOf(const Object* original) const {
    const auto found = _copies.find(original);
    return found != _copies.end() ? found->second : nullptr;
}

void Cloner::CopyFields(const Type& type, void* to, const void* from) const {
    for (const Field& field : type.Fields()) field.codec->copy(At(to, field), At(from, field), *this);
}

void Cloner::CopyFields(Object& to, const Object& from) const {
    // The offsets of one type are applied to both objects, so `to` must be of the same class as
    // `from`.
    CopyFields(from.GetType(), dynamic_cast<void*>(&to), dynamic_cast<const void*>(&from));
    to.OnFieldsChanged();
}

std::unique_ptr<Object> Cloner::CopyNew(const Object& from) const {
    std::unique_ptr<Object> copy = from.GetType().Create();
    CopyFields(*copy, from);
    return copy;
}

}
