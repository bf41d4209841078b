/*
 * Fetches packs from the web or a local folder, unpacks them into the data folder and mounts them.
 * `Provide` takes the packs in order, joins or starts a download for a missing one, waits, and
 * then mounts it. Within a download, an exception becomes a message that is handed to whoever
 * waits, and `Provide` throws it again there.
 */
#include "engine/Content/Catalogue/PackStore.h"

#include "engine/Content/Catalogue/Tar.h"
#include "engine/Content/Content.h"
#include "engine/Core/Async/Wait.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Sha256.h"
#include "engine/Core/Text/Text.h"
#include "engine/Core/Text/Uri.h"
#include "engine/Net/Web.h"

namespace Engine {

namespace {

constexpr float PackTimeoutSeconds = 300;

}

bool PackStore::IsDownloaded(const Pack& pack) {
    return DataFolder::IsOpen() && Files::Exists(FolderOf(pack));
}

Task<> PackStore::Provide(std::vector<Pack> packs) {
    for (const Pack& pack : packs) {
        if (!IsDownloaded(pack)) {
            // A download that has ended is not pending, so a pack that failed earlier is tried
            // again, while one under way is shared.
            if (!_downloads[pack.name].IsPending()) _downloads[pack.name] = StartDownload(pack);
            // The local copy keeps this download's answer even if another call replaces the map's
            // entry once it has ended.
            const Download download = _downloads[pack.name];
            if (const auto problem = co_await download) throw std::runtime_error(*problem);
        }
        Mount(pack);
    }
}

void PackStore::Mount(const Pack& pack) {
    if (_mounted.contains(pack.name)) return;
    try {
        Content::Mount(FolderOf(pack));
    } catch (...) {
        // With the folder gone, `IsDownloaded` turns false, and the next `Provide` fetches the
        // pack anew instead of failing on the same files.
        std::filesystem::remove_all(FolderOf(pack));
        throw;
    }
    _mounted.insert(pack.name);
}

// A pack "Shop" with checksum 42 lies in Packs/Shop/42. When the catalogue lists another checksum,
// the path changes and the pack counts as missing.
std::filesystem::path PackStore::FolderOf(const Pack& pack) {
    return DataFolder::Path() / "Packs" / pack.name / std::to_string(pack.checksum);
}

// Takes the pack by value: the coroutine may go on after the caller's argument is gone.
PackStore::Download PackStore::StartDownload(Pack pack) {
    try {
        Unpack(pack, co_await Fetch(pack.name + ".tar"));
        co_return std::nullopt;
    } catch (const std::exception& error) {
        const std::string message = fmt::format("The pack '{}' could not be downloaded: {}", pack.name, error.what());
        Log::Warning("{}", message);
        co_return message;
    }
}

Task<std::string> PackStore::Fetch(std::string file) {
    const std::string source = _source.empty() ? CatalogueIndex::Get().PackSource() : _source;
    if (source.empty()) throw std::runtime_error("No source of packs is set.");

    if (Text::Contains(source, "://")) {
        if (const std::optional<Uri> uri = Uri::Parse(source); !uri || !uri->IsPrivateWeb())
            throw std::runtime_error(fmt::format("Packs come only from an HTTPS address or a folder, not {}.", source));
        const std::string url = source + (source.ends_with('/') ? "" : "/") + Uri::Escape(file);
        WebResponse response = co_await Web::Send(*this, {.url = url, .timeoutSeconds = PackTimeoutSeconds});
        if (!response.IsSuccess()) throw std::runtime_error(response.error);
        co_return std::move(response.body);
    }

    co_await NextFrame();
    // A relative source starts at the program's folder; an absolute one replaces that folder, as
    // joining paths does.
    std::optional<std::string> bytes = Files::Read(Files::ProgramFolder() / source / file);
    if (!bytes) throw FileError(fmt::format("There is no {} in {}.", file, source));
    co_return *std::move(bytes);
}

void PackStore::Unpack(const Pack& pack, std::string_view archive) {
    // All checks and the parsing of the archive come before the first change on disk, so a bad
    // download leaves an older version in place.
    if (std::ssize(archive) != pack.size || Tar::Checksum(archive) != pack.checksum || Sha256(archive) != pack.sha256)
        throw DataError("Its size, checksum or sha256 is not the one in the catalogue.");
    const std::vector<Tar::File> files = Tar::Read(archive);

    // This also clears away older versions, and what a run that ended midway left.
    const std::filesystem::path versions = FolderOf(pack).parent_path();
    std::filesystem::remove_all(versions);
    const std::filesystem::path unfinished = versions / "unfinished";
    std::filesystem::create_directories(unfinished);
    // Names in the tar are relative to the pack's folder: "Door.yaml" in a pack for "Shop" mounts
    // as "Shop/Door".
    for (const Tar::File& file : files) Files::Replace(unfinished / pack.folder / file.name, file.bytes);
    // Has to come last, because this name is what marks the pack as downloaded.
    std::filesystem::rename(unfinished, FolderOf(pack));
}

}
