#pragma once

#include "engine/Content/Catalogue/CatalogueIndex.h"
#include "engine/Core/Async/Task.h"

#include <filesystem>
#include <set>

namespace Engine {

/// The downloaded packs. Each is unpacked into Packs/NAME/CHECKSUM in the data folder, which gets that name only once
/// it is whole: the folder's being there is all that says "downloaded".
class PackStore final : public Object {
public:
    /// Takes the place of the catalogue's `packSource`, unless it is empty.
    void SetSource(std::string source) { _source = std::move(source); }

    static bool IsDownloaded(const Pack& pack);
    /// Downloads those that are missing, and mounts all. It has ended already if none was missing.
    Task<> Provide(std::vector<Pack> packs);
    /// Removes a pack that cannot be mounted, and throws.
    void Mount(const Pack& pack);

private:
    using Download = Task<std::optional<std::string>>;

    static std::filesystem::path FolderOf(const Pack& pack);
    static void Unpack(const Pack& pack, std::string_view archive);

    /// Answers what went wrong, which it also logs.
    Download StartDownload(Pack pack);
    Task<std::string> Fetch(std::string file);

    std::string _source;
    std::map<std::string, Download> _downloads; ///< The latest of each pack, which those who need it meanwhile share.
    std::set<std::string> _mounted;
};

}
