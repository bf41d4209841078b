/*
 * Keeps the table of described types and fills in each description when it is first asked for.
 * `Register` stores a describer, and the look-up by `type_info` runs it, with bases, fields and
 * methods arriving through the `Add` methods. Look-ups by name narrow the candidates with a second
 * index, then go through the same path. Entries are never removed or moved, so the address of a
 * `Type` stands for its class and is what comparisons use.
 */
#include "engine/Core/Types/Type.h"

#include "engine/Core/Objects/TypeName.h"
#include "engine/Core/Text/Text.h"
#include "engine/Core/Types/TypeBuilder.h"

#include <algorithm>
#include <deque>

namespace Engine {

namespace {

struct TypeEntry {
    const std::type_info* info;
    Types::Describer describe;
    bool isDescribed = false;
    Type type;
};

/// Descriptions never change and belong to the program, so they stay through a shutdown.
struct TypeTable {
    // A deque leaves its elements in place when it grows, so the pointers in `byInfo` and every
    // `Type` handed out stay valid while more types are registered.
    std::deque<TypeEntry> entries;
    std::unordered_map<const std::type_info*, TypeEntry*> byInfo;
    // Classes in different namespaces can share a short name, so one key may have several entries.
    std::multimap<std::string, const std::type_info*, std::less<>> byName;

    static TypeTable& Get() {
        // Made at the first call, so `Register` works in whatever order static objects are
        // initialised.
        static TypeTable& table = *new TypeTable();
        return table;
    }

    /// Names are worked out when first needed, not while the program starts.
    void NameNewEntries() {
        // Each entry gets exactly one name, so the size of `byName` is also the index of the first
        // unnamed entry. With 5 entries and 3 names, entries 3 and 4 are added.
        for (size_t i = byName.size(); i < entries.size(); ++i)
            byName.emplace(ShortTypeName(*entries[i].info), entries[i].info);
    }
};

}

ENGINE_TYPE(Object);

const Type& Object::GetType() const {
    return Types::Get(typeid(*this));
}

bool Type::Is(const Type& other) const {
    return this == &other || (_base && _base->Is(other)) ||
           std::ranges::any_of(_interfaces, [&](const Type* each) { return each->Is(other); });
}

std::unique_ptr<Object> Type::Create() const {
    if (!_create) throw std::logic_error(_name + " is abstract or has no public default constructor.");
    return std::unique_ptr<Object>(_create());
}

const Field* Type::FindField(std::string_view name) const {
    // An exact match wins over one that differs in case, so fields called `size` and `Size` can
    // both be reached.
    for (const Field& field : _fields)
        if (field.name == name) return &field;
    for (const Field& field : _fields)
        if (Text::EqualsIgnoringCase(field.name, name)) return &field;
    return nullptr;
}

const Method* Type::FindMethod(std::string_view name) const {
    // A type's own methods come before inherited ones, so they hide a base's method of the same
    // name. Interfaces are not searched.
    for (const Method& method : _methods)
        if (method.name == name) return &method;
    return _base ? _base->FindMethod(name) : nullptr;
}

void Type::AddBase(const Type& base, ptrdiff_t offset) {
    // The first base that is not an interface becomes the main one; any further base is kept with
    // the interfaces.
    if (_base || base.IsInterface())
        _interfaces.push_back(&base);
    else
        _base = &base;
    // Inherited fields are copied with offsets from the start of the derived type: offset 8 in a
    // base that lies at 16 becomes 24. Readers and writers therefore need just this one flat list.
    for (const Field& field : base._fields) _fields.emplace_back(field).offset += offset;
}

void Type::AddField(std::string_view name, ptrdiff_t offset, const Codec& codec) {
    // The list holds inherited fields once `AddBase` has run, so repeating a base's field name
    // fails too.
    if (std::ranges::count(_fields, name, &Field::name) != 0)
        throw std::logic_error(fmt::format("{} has two fields called '{}'; a base may have the first.", _name, name));
    _fields.push_back({std::string(name), offset, &codec});
}

void Type::AddMethod(std::string_view name, Method method) {
    method.name = name;
    _methods.push_back(std::move(method));
}

void Type::AddAttribute(std::any attribute) {
    _attributes.push_back(std::move(attribute));
}

bool Types::Register(const std::type_info& info, Describer describe) {
    // The describer is only stored here, so the types it refers to need not be registered yet.
    TypeTable& table = TypeTable::Get();
    table.byInfo[&info] = &table.entries.emplace_back(TypeEntry{&info, describe});
    return true;
}

const Type& Types::Get(const std::type_info& info, Describer fallback) {
    // A registered describer takes precedence; the fallback serves only types that are not in the
    // table.
    if (const Type* type = Find(info)) return *type;
    if (!fallback)
        throw std::logic_error(fmt::format("{0} is not described: add `ENGINE_TYPE({0}, ItsBase);` to its source file.",
                                           ShortTypeName(info)));
    Register(info, fallback);
    return *Find(info);
}

const Type* Types::Find(const std::type_info& info) {
    const auto found = TypeTable::Get().byInfo.find(&info);
    if (found == TypeTable::Get().byInfo.end()) return nullptr;
    TypeEntry& entry = *found->second;
    Type& type = entry.type;
    // The flag is set before the describer runs, so a type that refers back to itself gets its
    // unfinished `Type` instead of endless recursion. During that time only its address can be
    // relied on.
    if (std::exchange(entry.isDescribed, true)) return &type;

    try {
        // Clears what a failed attempt left behind, or its fields would be added twice.
        type = {};
        type._info = &info;
        type._name = ShortTypeName(info);
        type._fullName = FullTypeName(info);
        entry.describe(type);
        // Described once for the whole run, and copied into every type that derives from it.
        type._fields.shrink_to_fit();
        if (type._isObject && !type._base && info != typeid(Object))
            throw std::logic_error(type._name + " must name its base class, in ENGINE_TYPE or with `Base`.");
    } catch (...) {
        // Lets the next look-up try again instead of returning a half-filled type.
        entry.isDescribed = false;
        throw;
    }
    return &type;
}

const Type* Types::Find(std::string_view name, const Type& base, SourceLine where) {
    TypeTable& table = TypeTable::Get();
    table.NameNewEntries();

    const Type* match = nullptr;
    const std::string ending = "::" + std::string(name);
    // The index knows short names only, so "ui::Button" is looked up as "Button". The full name
    // must then end in "::ui::Button", which fits game::ui::Button but not gui::Button.
    for (auto [each, end] = table.byName.equal_range(name.substr(name.rfind(':') + 1)); each != end; ++each) {
        const Type& type = Get(*each->second);
        if (!type.Is(base) || !("::" + type.FullName()).ends_with(ending)) continue;
        // Only types that fit both `base` and the written namespace can clash here.
        if (match)
            throw DataError(fmt::format("'{}' could be {} or {}: write its namespace too.", name, match->FullName(),
                                        type.FullName()),
                            where);
        match = &type;
    }
    return match;
}

std::vector<const Type*> Types::All() {
    // Describing a type may register more.
    const auto& entries = TypeTable::Get().entries;
    std::vector<const Type*> all;
    while (all.size() < entries.size()) all.push_back(&Get(*entries[all.size()].info));
    // Sorted by full name, so the result does not depend on the order of registration.
    std::ranges::stable_sort(all, {}, &Type::FullName);
    return all;
}

}
