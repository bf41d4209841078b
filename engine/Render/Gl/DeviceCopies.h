#pragma once

#include "engine/Render/Assets/Mesh.h"
#include "engine/Render/Assets/Texture.h"
#include "engine/Render/Drawables/DrawList.h"
#include "engine/Render/Gl/Framebuffer.h"
#include "engine/Render/Gl/Geometry.h"

#include <memory>
#include <unordered_map>

namespace Engine {

/// The device's copies of assets. Each is made at its first use and kept up to date, so assets need know no device.
class DeviceCopies {
public:
    const Geometry& GeometryOf(const Mesh& mesh);
    /// Makes the copies of the meshes that the list draws which have none yet and must build their data, on several
    /// threads: a screen that opens brings many.
    void MakeGeometryFor(const DrawList& list);
    /// Whether it holds a copy of the mesh as it is now.
    bool HasCopyOf(const Mesh& mesh) const;
    /// Makes it the texture that is drawn with.
    void Bind(const Texture& texture);
    /// What a camera draws the texture into, at that size.
    Framebuffer& FramebufferOf(const RenderTexture& texture, glm::ivec2 size, int samples);
    /// What a camera last drew the texture into, if one has.
    const Framebuffer* DrawnFramebufferOf(const RenderTexture& texture) const;
    /// Frees the copies of assets that are gone.
    void Sweep();

private:
    struct MeshCopy {
        Handle original;
        std::optional<uint32_t> version;
        Geometry geometry;
    };

    struct TextureCopy {
        Handle original;
        glm::ivec2 size{0};
        GlTexture texture;
        /// For a page of an atlas: where its parts go as they are written. It goes before the texture.
        std::shared_ptr<const PageTexture::Taker> takesParts;
        std::optional<Framebuffer> framebuffer; ///< Once a camera has drawn into it.
    };

    template <class Copy> using Copies = std::unordered_map<const Object*, Copy>;

    template <class Copy> static Copy& CopyOf(const Object& original, Copies<Copy>& copies);
    static void Update(TextureCopy& copy, const Texture& texture);
    static void Update(TextureCopy& copy, const PageTexture& page);

    Copies<MeshCopy> _meshes;
    Copies<TextureCopy> _textures;
};

}
