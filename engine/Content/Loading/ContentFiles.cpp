/*
 * Keeps the table of content files, keyed by path without extension, and works out the kind of
 * each. Most files are only registered when mounted; `Document` parses one when it is first
 * needed. The kind and base are cached apart from the document, so they stay known after
 * `LetDocumentsGo`, and a document that was dropped is parsed again on demand.
 */
#include "engine/Content/Loading/ContentFiles.h"

#include "engine/Content/Loading/Yaml.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Types/TypeBuilder.h"
#include "engine/Scene/Layer.h"

namespace Engine {

EContentKind ContentFile::Kind() {
    return Outlined().kind;
}

const std::string& ContentFile::Extends() {
    return Outlined().extends;
}

const ContentFile::Outline& ContentFile::Outlined() {
    if (_outline) return *_outline;
    // Scenes come first, because their extension ".scene.yaml" differs from ".yaml" and would
    // count as imported below.
    if (IsScene()) return _outline.emplace(EContentKind::Scene);
    if (extension != ".yaml") return _outline.emplace(EContentKind::Imported);
    const Json& written = Document();
    // `type` outranks `assets`: a file with both is a single asset that has a field of that name.
    if (written.Find("assets") && !written.Find("type")) return _outline.emplace(EContentKind::Bundle);
    const Json* base = written.Find("template");
    return _outline.emplace(written.Find("type") ? EContentKind::Asset : EContentKind::Template,
                            base ? base->AsString() : "");
}

// The reference holds until `LetDocumentsGo` drops the document.
const Json& ContentFile::Document() {
    if (!document) document = ParseYaml(ReadBytes(), *top.file);
    return *document;
}

std::string ContentFile::ReadBytes() const {
    try {
        if (std::optional<std::string> bytes = Files::Read(location)) return std::move(*bytes);
    } catch (const FileError& error) {
        throw DataError(error.what(), top);
    }
    throw DataError("The file is no longer there.", top);
}

void ContentFiles::Mount(const std::filesystem::path& folder) {
    // Collects into a map of its own, so a clash is only found within one folder, and a throw
    // leaves the table as it was.
    std::map<std::string, ContentFile, std::less<>> mounted;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        // Notes in Markdown beside the content are for the people who write it.
        if (!entry.is_regular_file() || NameOf(name).starts_with('.') || name.ends_with('~') || name.ends_with(".md"))
            continue;

        // The standard extension of "Hall.scene.yaml" is just ".yaml", which would leave ".scene"
        // in the path.
        const std::string extension = name.ends_with(".scene.yaml") ? ".scene.yaml" : entry.path().extension();
        ContentFile file{entry.path().string(), extension, TopOf(name)};
        // Matches only at the top of the mounted folder. The file is read at once and gets no path
        // in the table.
        if (name == "Layers.yaml") {
            std::vector<std::string> layers;
            ReadValue(layers, file.Document());
            Layer::Declare(std::move(layers));
        } else if (auto [other, isNew] = mounted.emplace(name.substr(0, name.size() - extension.size()), file);
                   !isNew) {
            // Happens when names differ only in extension: "Door.yaml" and "Door.png" both become
            // "Door".
            throw DataError(fmt::format("{} has the same path: rename one of them.", *other->second.top.file),
                            file.top);
        }
    }
    // `merge` moves over only the paths that the new folder lacks. Older files with a path in
    // common stay behind in `_files` and vanish with the assignment.
    mounted.merge(_files);
    _files = std::move(mounted);
}

ContentFile* ContentFiles::Find(std::string_view path) {
    const auto found = _files.find(path);
    return found != _files.end() ? &found->second : nullptr;
}

// Looks one level up: "Props/Signs/Exit" is the asset "Exit" in the bundle "Props/Signs".
const Json* ContentFiles::FindInBundle(std::string_view path) {
    ContentFile* bundle = Find(FolderOf(path));
    if (!bundle || bundle->Kind() != EContentKind::Bundle) return nullptr;
    return bundle->Document().Find("assets")->Find(NameOf(path));
}

// Follows the bases until one settles the kind: if A extends B and B has a `type`, A is an asset.
// The limit on hops ends a circle of files that extend each other, which then counts as a
// template.
std::optional<EContentKind> ContentFiles::KindAt(std::string_view path) {
    // A file that only extends another is of that one's kind.
    for (size_t hops = 0; hops <= _files.size(); ++hops) {
        ContentFile* file = Find(path);
        if (!file && FindInBundle(path)) return EContentKind::Asset;
        // At the first hop nothing has the path asked for; later, it is a base that is missing,
        // and the file that extends it still counts as a template.
        if (!file) return hops == 0 ? std::nullopt : std::optional(EContentKind::Template);
        // A base passes on its kind only if it is an asset; with any other, the file that extends
        // it remains a template.
        if (file->Kind() != EContentKind::Template || file->Extends().empty())
            return hops == 0 || file->Kind() == EContentKind::Asset ? file->Kind() : EContentKind::Template;
        path = file->Extends();
    }
    return EContentKind::Template;
}

void ContentFiles::LetDocumentsGo() {
    // Ends the life of references from `Document` and pointers from `FindInBundle`, so none may be
    // in use here.
    for (auto& [path, file] : _files) file.document.reset();
}

std::string_view ContentFiles::FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? "" : path.substr(0, slash);
}

}
