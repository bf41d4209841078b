/*
 * Keeps OpenGL copies of meshes and textures, keyed by the address of the original and checked
 * against its handle. Asking for a copy brings it up to date first: geometry by version, pictures
 * by changed rows, pages by their parts. Render textures have a framebuffer instead, which is
 * drawn into rather than uploaded. Copies outlive their originals until Sweep or a newcomer at the
 * same address removes them, and all of this needs the context to be current.
 */
#include "engine/Render/Gl/DeviceCopies.h"

#include "engine/Core/Async/Jobs.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Pixel> Premultiplied(const Picture& picture, Texture::Rows rows) {
    // Rows run up to but not including `end`: rows 2 to 5 of a picture 4 wide are pixels 8 to 20.
    // They are multiplied in a copy, which leaves the picture's own colours as they were.
    std::vector<Pixel> pixels(picture.pixels.begin() + rows.first * picture.width,
                              picture.pixels.begin() + rows.end * picture.width);
    for (Pixel& pixel : pixels) pixel = pixel.Premultiplied();
    return pixels;
}

/// Into the texture bound. The page has multiplied its colours by their alpha.
void Upload(const PageTexture::Part& part) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, part.corner.x, part.corner.y, part.picture.width, part.picture.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, part.picture.pixels.data());
}

}

// Finds or makes the entry for an original. A stale entry is erased whole rather than overwritten,
// so that no size, version or framebuffer of the former asset carries over.
template <class Copy> Copy& DeviceCopies::CopyOf(const Object& original, Copies<Copy>& copies) {
    // Another asset may have come to the address of one that is gone.
    if (copies[&original].original != original.GetHandle()) copies.erase(&original);
    Copy& copy = copies[&original];
    copy.original = original.GetHandle();
    return copy;
}

const Geometry& DeviceCopies::GeometryOf(const Mesh& mesh) {
    MeshCopy& copy = CopyOf(mesh, _meshes);
    if (copy.version != mesh.Version()) {
        // The first upload is taken to be lasting; a mesh that has changed since is likely to
        // change again, so it is uploaded as a stream.
        copy.geometry.Upload(mesh.Data(), copy.version ? GL_STREAM_DRAW : GL_STATIC_DRAW);
        mesh.ReleaseData();
    }
    copy.version = mesh.Version();
    return copy.geometry;
}

void DeviceCopies::MakeGeometryFor(const DrawList& list) {
    std::vector<const Mesh*> missing;
    for (const DrawList::Item& item : list.Items()) {
        if (!item.mesh || item.mesh->HoldsData() || HasCopyOf(*item.mesh)) continue;
        // Each mesh is listed once, or two jobs could build the same data at the same time.
        if (std::ranges::find(missing, item.mesh) == missing.end()) missing.push_back(item.mesh);
    }
    // As many at a time as there are threads, so that no more data is held at once than they build together.
    const auto step = static_cast<size_t>(Jobs::Threads());
    for (size_t first = 0; first < missing.size(); first += step) {
        const size_t count = std::min(step, missing.size() - first);
        // Jobs only build the data; the uploads follow on this thread, which has the context. With
        // 4 threads, 10 meshes go in steps of 4, 4 and 2.
        Jobs::ForEach(count, [&](size_t i) { missing[first + i]->Data(); });
        for (size_t i = first; i < first + count; ++i) GeometryOf(*missing[i]);
    }
}

bool DeviceCopies::HasCopyOf(const Mesh& mesh) const {
    // Looks without inserting, unlike CopyOf. A copy counts only if it belongs to this very mesh
    // and is of its present version.
    const auto found = _meshes.find(&mesh);
    return found != _meshes.end() && found->second.original == mesh.GetHandle() &&
           found->second.version == mesh.Version();
}

void DeviceCopies::Bind(const Texture& texture) {
    TextureCopy& copy = CopyOf(texture, _textures);
    // Bound before the update, because the upload calls act on whichever texture is bound.
    glBindTexture(GL_TEXTURE_2D, copy.framebuffer ? copy.framebuffer->ColorTexture() : copy.texture);
    if (!copy.framebuffer) Update(copy, texture);
}

Framebuffer& DeviceCopies::FramebufferOf(const RenderTexture& texture, glm::ivec2 size, int samples) {
    std::optional<Framebuffer>& framebuffer = CopyOf(texture, _textures).framebuffer;
    // A change of size or samples replaces the framebuffer, and what was drawn in it is lost.
    if (!framebuffer || framebuffer->Size() != size || framebuffer->Samples() != samples)
        framebuffer.emplace(size, samples);
    return *framebuffer;
}

const Framebuffer* DeviceCopies::DrawnFramebufferOf(const RenderTexture& texture) const {
    const auto found = _textures.find(&texture);
    // Null also stands for a texture that has no framebuffer yet, so that asking does not create
    // one.
    if (found == _textures.end() || found->second.original != texture.GetHandle()) return nullptr;
    return found->second.framebuffer ? &*found->second.framebuffer : nullptr;
}

void DeviceCopies::Sweep() {
    const auto isOrphan = [](const auto& entry) { return !entry.second.original.IsAlive(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
}

void DeviceCopies::Update(TextureCopy& copy, const Texture& texture) {
    // The cast picks the overload for pages, whose pixels come in parts instead of from one
    // picture.
    if (const auto* page = dynamic_cast<const PageTexture*>(&texture)) return Update(copy, *page);
    const Picture& picture = texture.GetPicture();
    Texture::Rows rows = texture.TakeChangedRows();
    // New storage starts with undefined contents, so a change of size sends all rows, whatever the
    // texture reported as changed.
    if (const glm::ivec2 size(picture.width, picture.height); std::exchange(copy.size, size) != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(texture.repeats);
        rows = {0, size.y};
    }
    if (rows.first == rows.end) return;

    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, picture.width, rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(picture, rows).data());
    // The smaller levels do not follow the first by themselves, so they are made anew after each
    // upload.
    if (texture.repeats) glGenerateMipmap(GL_TEXTURE_2D);
}

void DeviceCopies::Update(TextureCopy& copy, const PageTexture& page) {
    // What lies between the parts is never sampled, so it is left as the device has it.
    if (const glm::ivec2 size = page.Size(); std::exchange(copy.size, size) != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(false);
    }
    for (const PageTexture::Part& part : page.TakeParts()) Upload(part);
    // Waiting together for the next frame's draws, the parts of a screen that opens came to nearly a page of pictures.
    if (copy.takesParts) return;
    // Once the parts gathered so far are uploaded, later ones go straight to the device through
    // this taker. It runs outside Bind, so it binds the texture itself, by a name held by value,
    // and leaves it bound.
    copy.takesParts = std::make_shared<const PageTexture::Taker>([name = GLuint(copy.texture)](const auto& part) {
        glBindTexture(GL_TEXTURE_2D, name);
        Upload(part);
    });
    page.HandPartsTo(copy.takesParts);
}

}
