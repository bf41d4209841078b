/*
 * Loads assets, templates and scenes on demand and turns written references into objects.
 * `Resolve` decides by the wanted type and the holder whether a reference means an asset, a
 * template or an entity nearby. Assets and templates are cached by key and entered before their
 * fields are read, because reading fields can come back here through `Resolve`. `BuildScene` makes
 * a new scene at each call, and the outermost one lets the documents go when it ends.
 */
#include "engine/Content/Loading/Library.h"

#include "engine/Content/Loading/EntityBuilder.h"
#include "engine/Content/Loading/EntityPaths.h"
#include "engine/Content/Loading/TemplateExpander.h"
#include "engine/Core/Objects/TypeName.h"

namespace Engine {

namespace {

// A cached asset may be asked for again as another type, so each request is checked, not just the
// first.
Asset& Checked(Asset& asset, const Json& reference, Wanted wanted) {
    if (!wanted.accepts(asset))
        reference.Fail(fmt::format("'{}' is of type {}, but {} is needed here.", asset.DebugName(),
                                   asset.GetType().Name(), ShortTypeName(wanted.type)));
    return asset;
}

/// While a scene is built. The outermost lets the documents go that were read for it, whether it was built or not.
class SceneBuilding {
public:
    // With a scene built inside another the depth goes 1, 2, 1, 0, and the documents go only at 0,
    // when the outer scene has no more need of them.
    SceneBuilding(int& depth, ContentFiles& files) : _depth(++depth), _files(files) {}
    ~SceneBuilding() {
        if (--_depth == 0) _files.LetDocumentsGo();
    }
    SceneBuilding(const SceneBuilding&) = delete;
    SceneBuilding& operator=(const SceneBuilding&) = delete;

private:
    int& _depth;
    ContentFiles& _files;
};

/// The same reference without its '#' and what follows.
Json WithoutLabel(const Json& reference) {
    Json path = reference.AsString().substr(0, reference.AsString().find('#'));
    // The line is carried over so that an error about the shortened path still points at the
    // reference.
    path.where = reference.where;
    return path;
}

}

// For a wanted asset type, text is a path and a map is an asset written in place. Otherwise text
// on a component is first tried as an entity near it, and on any other holder it names a file.
Object& Library::Resolve(const Json& reference, Wanted wanted, const Object* holder) {
    const Type* type = Types::Find(wanted.type);
    if (type && type->Is(TypeOf<Asset>()))
        return reference.IsMap() ? Checked(LoadInPlace(reference, *type), reference, wanted)
                                 : LoadAsset(reference, wanted);

    // What is neither an asset nor in a scene by its type is an interface, which either may implement.
    const bool isInScene = type && (type->Is(TypeOf<Component>()) || type->Is(TypeOf<Entity>()));
    if (reference.IsMap()) {
        const Json* path = reference.Find("template");
        // A map of `template` alone points at the shared template or asset; further keys make it a
        // description of an asset of its own.
        if (path && reference.Members().size() == 1) return LoadAny(*path, wanted);
        if (isInScene) reference.Fail("Expected the name of an entity, or {template: Path}.");
        return Checked(LoadInPlace(reference, TypeOf<Asset>()), reference, wanted);
    }

    const auto* component = dynamic_cast<const Component*>(holder);
    if (!component) return LoadAny(reference, wanted);
    if (Entity* entity = EntityPaths::Find(component->GetEntity(), reference))
        return EntityPaths::Pick(*entity, reference, wanted);
    // An entity nearby takes precedence over a file of the same path. Files are tried only for
    // interfaces: a component or entity type needs {template: Path} to reach a template.
    if (!isInScene && files.KindAt(reference.AsString())) return LoadAny(reference, wanted);
    reference.Fail(
        fmt::format("There is no entity '{}' near '{}'.", reference.AsString(), component->GetEntity().Path()));
}

// The counterpart of `Resolve`. An asset without a path was not loaded from a file, so it is
// written out with its type. Within the holder's scene the result is a relative path; for a target
// in another scene it is the full path, or {template: Name} if that scene is not open.
Json Library::PathTo(const Object& target, const Object* holder) {
    if (const auto* asset = dynamic_cast<const Asset*>(&target))
        return asset->Path().empty() ? Writer().WriteWithType(TypeOf<Asset>(), *asset) : Json(asset->Path());

    const auto* component = dynamic_cast<const Component*>(&target);
    const auto* entity = component ? &component->GetEntity() : dynamic_cast<const Entity*>(&target);
    if (!entity) return target.DebugName();

    const auto* from = dynamic_cast<const Component*>(holder);
    const Scene& scene = entity->GetScene();
    if (from && &from->GetEntity().GetScene() == &scene) return EntityPaths::Between(from->GetEntity(), target);
    return scene.IsOpen() ? Json(entity->Path()) : Json::Map({{"template", scene.Name()}});
}

Asset& Library::LoadAsset(const Json& path, Wanted wanted) {
    const std::string& key = path.AsString();
    if (const auto loaded = _assets.find(key); loaded != _assets.end()) return Checked(*loaded->second, path, wanted);
    // Imported files hold no fields to expand, so they are handled before the expander sees them.
    if (files.KindAt(key) == EContentKind::Imported) return Checked(Import(key, *files.Find(key)), path, wanted);

    Json fields = TemplateExpander(files).ExpandAssetFile(path);
    if (!fields.Find("type")) fields.Fail("An asset needs a 'type'.");
    const Type& type = Reader::TakeType(TypeOf<Asset>(), fields);
    Asset& loaded = Keep(key, type, key, [&](Asset& asset) { Reader{EJsonMode::Content}.ReadFields(asset, fields); });
    return Checked(loaded, path, wanted);
}

// The first type with an importer for the file's extension makes the asset; later ones are not
// tried.
Asset& Library::Import(const std::string& path, ContentFile& file) {
    for (const Type* type : Types::All()) {
        for (const FileImporter* importer : type->Attributes<FileImporter>(false)) {
            if (importer->extension != file.extension) continue;
            try {
                return Keep(path, *type, path, [&](Asset& asset) { importer->import(asset, file.ReadBytes()); });
            } catch (const DataError& error) {
                // An importer sees only bytes and may not know the file, so an error without a
                // place gets the file's top.
                throw error.HasPlace() ? error : DataError(error.what(), file.top);
            }
        }
    }
    throw DataError(fmt::format("No kind of asset is made from '{}' files.", file.extension), file.top);
}

Asset& Library::LoadInPlace(const Json& written, const Type& base) {
    // Every instance of a template shares the asset, unless a parameter or an override makes it another.
    const SourceLine where = written.where;
    // The base type is part of the key, as the same text read for another base may make a
    // different type. The line keeps equal text at two places apart.
    const std::string key =
        fmt::format("{}:{} {} {}", where.file ? *where.file : "", where.line, base.Name(), written.ToString());
    if (const auto loaded = _assets.find(key); loaded != _assets.end()) return *loaded->second;

    Json fields = TemplateExpander(files).ExpandAsset(written);
    const Type& type = Reader::TakeType(base, fields);
    return Keep(key, type, "", [&](Asset& asset) { Reader{EJsonMode::Content}.ReadFields(asset, fields); });
}

Asset& Library::Keep(const std::string& key, const Type& type, std::string_view path,
                     const std::function<void(Asset&)>& fill) {
    // Kept before it is filled, so that assets can refer to each other.
    Asset& asset = *(_assets[key] = type.CreateAs<Asset>());
    asset._path = path;
    asset.name = path.empty() ? type.Name() : ContentFiles::NameOf(path);
    try {
        fill(asset);
    } catch (...) {
        // A failed asset must not stay, or the next request would get it half filled from the
        // cache. `asset` dangles from here on.
        _assets.erase(key);
        throw;
    }
    return asset;
}

// The scene enters the cache before fields are read, and `Add` has made the root by then, so a
// field that refers to its own template finds that root instead of loading it again. On failure
// the entry goes, with the scene it owns.
Entity& Library::LoadTemplate(const Json& path) {
    const std::string& key = path.AsString();
    if (const auto loaded = _templates.find(key); loaded != _templates.end()) return *loaded->second->Roots().front();

    const Json description = TemplateExpander(files).ExpandTemplate(path);
    EntityBuilder builder(*(_templates[key] = std::make_unique<Scene>(key)));
    try {
        Entity& root = builder.Add(description);
        builder.ReadFields();
        return root;
    } catch (...) {
        _templates.erase(key);
        throw;
    }
}

Object& Library::LoadAny(const Json& path, Wanted wanted) {
    const Json file = WithoutLabel(path);
    const std::optional<EContentKind> kind = files.KindAt(file.AsString());
    if (!kind) path.Fail(fmt::format("There is no template or asset '{}'.", file.AsString()));
    // The label has no part in finding the file: "Props/Crate#Lid" loads "Props/Crate", and `Pick`
    // then looks for "Lid" on its root.
    if (kind == EContentKind::Template) return EntityPaths::Pick(LoadTemplate(file), path, wanted);
    return LoadAsset(path, wanted);
}

std::unique_ptr<Scene> Library::BuildScene(const Json& path) {
    ContentFile* file = files.Find(path.AsString());
    if (!file || !file->IsScene()) path.Fail(fmt::format("There is no scene '{}'.", path.AsString()));

    // This must come before the expansion, which already reads documents, and last until the
    // fields are read, which may load more.
    const SceneBuilding building(_scenesBuilding, files);
    const std::vector<Json> descriptions = TemplateExpander(files).ExpandScene(*file);
    auto scene = std::make_unique<Scene>(std::string(ContentFiles::NameOf(path.AsString())));
    EntityBuilder builder(*scene);
    // The builder keeps pointers into `descriptions`, so the list must stay unchanged until
    // `ReadFields` returns. All entities are added first, so that one may refer to another further
    // down.
    for (const Json& description : descriptions) builder.Add(description);
    builder.ReadFields();
    return scene;
}

}
