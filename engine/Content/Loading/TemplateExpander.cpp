/*
 * Expands written content into descriptions without templates or parameters. A file's parameters
 * are filled in first; then its own template is expanded, recursively, and what is written is laid
 * over the result. Entities go through `Apply`, which knows overrides and children, and assets
 * through `LayOver`, which merges maps. `_included` holds the chain of files being expanded, so
 * that a cycle ends in an error.
 */
#include "engine/Content/Loading/TemplateExpander.h"

#include "engine/Content/Loading/Nearest.h"
#include "engine/Core/Text/Text.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace Engine {

namespace {

// Only a whole string is replaced, and the argument may be of any kind: "$size" can become a
// number or a map, while "Box $size" stays as it is. What is put in is not searched again.
void FillInParameters(Json& value, const Json& parameters) {
    if (value.IsList()) {
        for (Json& item : value.Items()) FillInParameters(item, parameters);
    } else if (value.IsMap()) {
        for (Json::Member& member : value.Members()) FillInParameters(member.value, parameters);
    } else if (value.IsString()) {
        // A price such as "$4.99" is no parameter.
        const std::string& text = value.AsString();
        if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1]))) return;
        const Json* argument = parameters.Find(text.substr(1));
        if (!argument) value.Fail(fmt::format("'{}' is not among this file's params.", text));
        value = *argument;
    }
}

/// A copy of `part` of a document, with the document's parameters filled in. A default may use an earlier parameter.
Json WithParameters(Json part, const Json& document, const Json& arguments) {
    const Json* declared = document.Find("params");
    Json parameters = Json::Map();
    // Each pair is a copy, so filling in a default leaves the document as it was. With params
    // {width: 2, height: $width} and the argument width 3, width is set to 3 first and height then
    // becomes 3 too.
    for (auto [name, value] : declared ? declared->Members() : std::vector<Json::Member>()) {
        FillInParameters(value, parameters);
        const Json* argument = arguments.Find(name);
        parameters.Set(name, argument ? *argument : value);
    }
    // An argument that matches no parameter is refused, so a misspelt name does not go unnoticed.
    if (!arguments.IsNull())
        for (const auto& [name, value] : arguments.Members())
            if (!parameters.Find(name))
                value.Fail(fmt::format("{} has no parameter '{}'.", *document.where.file, name));

    part.Take("params");
    FillInParameters(part, parameters);
    return part;
}

/// Whether two values are maps that describe the same kind of thing.
bool CanMerge(const Json& base, const Json& over) {
    // A key that `over` leaves out agrees with anything. A Box under a map that says `type: Ball`
    // does not agree, so its fields are replaced and not mixed with the ball's.
    const auto agreeIn = [&](std::string_view key) {
        return !over.Find(key) || (base.Find(key) && *base.Find(key) == *over.Find(key));
    };
    return base.IsMap() && over.IsMap() && agreeIn("type") && agreeIn("template");
}

// {size: {x: 1, y: 2}} under {size: {y: 5}} gives {size: {x: 1, y: 5}}. Lists and plain values are
// replaced whole.
void LayOver(Json& base, Json over) {
    for (auto& [name, value] : over.Members()) {
        if (Json* existing = base.Find(name); existing && CanMerge(*existing, value))
            LayOver(*existing, std::move(value));
        else
            base.Set(name, std::move(value));
    }
}

Json& ListIn(Json& map, std::string_view key) {
    if (!map.Find(key)) map.Set(key, Json::List());
    return *map.Find(key);
}

std::vector<Json*> WrittenChildren(Json& entity) {
    std::vector<Json*> children;
    if (Json* list = entity.Find("children"))
        for (Json& child : list->Items()) children.push_back(&child);
    return children;
}

std::string_view WrittenName(const Json& entity) {
    const Json* name = entity.Find("name");
    return name ? std::string_view(name->AsString()) : "";
}

// Each name is searched for below the entity found before it, nearest level first, so "Arm/Hand"
// may skip levels in between. The root itself is never matched by its own name.
Json& FindOverridden(Json& root, const std::string& path, const Json& changes) {
    Json* entity = &root;
    for (const std::string& name : Text::Split(path, '/')) {
        entity = FindNearest(WrittenChildren(*entity), name, changes, WrittenName, WrittenChildren);
        if (!entity) changes.Fail(fmt::format("There is no entity '{}' in '{}' to override.", path, WrittenName(root)));
    }
    return *entity;
}

}

std::vector<Json> TemplateExpander::ExpandScene(ContentFile& file) {
    Json scene = WithParameters(file.Document(), file.Document(), {});
    std::optional<Json> entities = scene.Take("entities");
    if (!entities) scene.Fail("A scene needs 'entities', a list.");
    // With `params` and `entities` taken out, whatever is left is a key that scenes do not have.
    for (const auto& [name, value] : scene.Members()) value.Fail(fmt::format("A scene has no '{}'.", name));

    std::vector<Json> expanded;
    if (!entities->IsNull())
        for (Json& entity : entities->Items()) expanded.push_back(ExpandEntity(std::move(entity)));
    return expanded;
}

Json TemplateExpander::ExpandTemplate(const Json& path, const Json& arguments) {
    if (_files.KindAt(path.AsString()) != EContentKind::Template)
        path.Fail(fmt::format("There is no template '{}'.", path.AsString()));
    const Json& document = _files.Find(path.AsString())->Document();

    Enter(path);
    Json written = WithParameters(document, document, arguments);
    // A template without a name is called after its file: "Props/Crate" gives "Crate".
    if (!written.Find("name")) written.Set("name", ContentFiles::NameOf(path.AsString()));
    Json entity = ExpandEntity(std::move(written));
    _included.pop_back();

    Json name = WrittenName(entity);
    // Recorded before the including entity's changes are applied, so the name is known even if
    // they rename it. A template that extends another adds its name after the inner one's.
    ListIn(entity, TemplateNamesKey).Items().push_back(std::move(name));
    return entity;
}

Json TemplateExpander::ExpandEntity(Json written) {
    const std::optional<Json> path = written.Take("template");
    Json entity = path ? ExpandTemplate(*path, written.Take("with").value_or(Json())) : Json::Map();
    // Errors about the entity point at the place that includes the template.
    entity.where = written.where;
    Apply(entity, std::move(written));
    return entity;
}

void TemplateExpander::Apply(Json& entity, Json changes) {
    // Overrides go first, so their paths see the template's entities under the names they had
    // there, before this level renames the entity or adds children.
    if (std::optional<Json> overrides = changes.Take("override"))
        for (auto& [path, inner] : overrides->Members()) {
            Json& overridden = FindOverridden(entity, path, inner);
            Apply(overridden, std::move(inner));
        }

    for (auto& [key, value] : changes.Members()) {
        Json* existing = entity.Find(key);
        if (key == "children") {
            if (value.IsNull()) continue;
            // Children are added to those of the template and never replace them.
            for (Json& child : value.Items()) {
                Json expanded = ExpandEntity(std::move(child));
                ListIn(entity, key).Items().push_back(std::move(expanded));
            }
        } else if (!existing) {
            entity.Set(key, std::move(value));
        } else if (existing->IsMap() && value.IsMap()) {
            LayOver(*existing, std::move(value));
        } else if (!value.IsNull()) {
            *existing = std::move(value);
        }
    }
}

Json TemplateExpander::ExpandAssetFile(const Json& path, const Json& arguments) {
    if (_files.KindAt(path.AsString()) != EContentKind::Asset)
        path.Fail(fmt::format("There is no asset '{}'.", path.AsString()));
    ContentFile* ownFile = _files.Find(path.AsString());
    // An asset without a file of its own lies in a bundle at its folder's path: "Paints/Red" is
    // the entry Red of "Paints". The parameters are then those declared by the whole bundle.
    const Json& document = (ownFile ? ownFile : _files.Find(ContentFiles::FolderOf(path.AsString())))->Document();

    Enter(path);
    Json asset =
        ExpandAsset(WithParameters(ownFile ? document : *_files.FindInBundle(path.AsString()), document, arguments));
    _included.pop_back();
    return asset;
}

Json TemplateExpander::ExpandAsset(Json written) {
    const std::optional<Json> path = written.Take("template");
    if (!path) return written;

    Json asset = ExpandAssetFile(*path, written.Take("with").value_or(Json()));
    // The template's name is not passed on to the asset that extends it.
    asset.Take("name");
    asset.where = written.where;
    LayOver(asset, std::move(written));
    return asset;
}

void TemplateExpander::Enter(const Json& path) {
    const bool isIncluded = std::ranges::count(_included, path.AsString()) != 0;
    // Added before the check fails, so the message shows the full circle, such as "A > B > A".
    // After an error the list is not unwound, which is why an expander should not be used again
    // then.
    _included.push_back(path.AsString());
    if (isIncluded) path.Fail(fmt::format("'{}' includes itself: {}.", path.AsString(), fmt::join(_included, " > ")));
}

}
