#pragma once

#include "engine/Core/Text/Json.h"

#include <filesystem>
#include <map>

namespace Engine {

enum class EContentKind { Scene, Template, Asset, Bundle, Imported };

/// One mounted file.
struct ContentFile {
    ContentFile(std::string location, std::string extension, SourceLine top)
        : location(std::move(location)), extension(std::move(extension)), top(top) {}

    /// Plain text: a path object keeps each of its parts apart, ten times the memory over a thousand files.
    std::string location;
    std::string extension; ///< ".scene.yaml", ".yaml", ".svg"
    SourceLine top;
    /// Once it has been read, until the files let their documents go.
    std::optional<Json> document;

    bool IsScene() const { return extension == ".scene.yaml"; }
    /// Kept once known, as is what it extends.
    EContentKind Kind();
    /// The path after `template:` at the top of a template or an asset; empty if it extends nothing.
    const std::string& Extends();
    const Json& Document();
    std::string ReadBytes() const;

private:
    struct Outline {
        EContentKind kind;
        std::string extends;
    };

    const Outline& Outlined();

    std::optional<Outline> _outline;
};

/// The index of the mounted folders, by path. A file is read when it is first needed.
class ContentFiles {
public:
    void Mount(const std::filesystem::path& folder);

    const std::map<std::string, ContentFile, std::less<>>& All() const { return _files; }
    ContentFile* Find(std::string_view path);
    /// What is written for an asset inside a file of several; null when the path names none.
    const Json* FindInBundle(std::string_view path);
    /// Nothing when the path names nothing.
    std::optional<EContentKind> KindAt(std::string_view path);
    /// Once a scene is built: what its files held is in its objects and in the assets, and the next scene reads again
    /// what it needs.
    void LetDocumentsGo();

    /// "Props" and "Crate" of "Props/Crate".
    static std::string_view FolderOf(std::string_view path);
    static std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

private:
    std::map<std::string, ContentFile, std::less<>> _files;
};

}
