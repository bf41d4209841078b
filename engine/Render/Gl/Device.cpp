#include "engine/Render/Gl/Device.h"

#include "engine/Render/Gl/Shaders.h"
#include "engine/Render/Lighting.h"
#include "engine/Render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

/// Mesa's software renderer holds every triangle of a frame, sorted into the tiles that it covers, until it fills them
/// at the end: in the heaviest level that was 6 MiB at once. Handing it what it holds at every so many triangles keeps
/// that small, and its drawing threads fill them while this thread goes on with the next.
constexpr uint32_t TrianglesPerHandOver = 8000;

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

Vec3 RgbOf(Color color) {
    return {color.r, color.g, color.b};
}

/// The overlay's: untinted, unlit and covering, so that what leaves a vertex is its own colour multiplied by its alpha.
constexpr Shaders::ItemBlock FlatBlock{
    Mat4(1),
    {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)},
    {Vec4(1), Vec4(0), Vec4(1, 1, 0, 0), Vec4(0, 0, 0, 1)},
};

}

Device::Device() {
    glSamplerParameteri(_nearestTexel, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearestTexel, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(_nearestTexel, axis, GL_CLAMP_TO_EDGE);
}

int Device::WindowSamples() {
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples;
}

void Device::Target(const Framebuffer* target) {
    target ? target->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _isFlipped = target != nullptr;
    _targetSize = target ? target->Size() : glm::ivec2(Screen::Size());
    glViewport(0, 0, _targetSize.x, _targetSize.y);
}

void Device::Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    // The stencil shares its memory with the depth, and is dearer to keep than to clear.
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::Draw(const DrawList& list, const Mat4& worldToClip) {
    if (list.Items().empty()) return;
    if (!list.Loose().indices.empty()) _loose.Upload(list.Loose(), GL_STREAM_DRAW);
    _copies.MakeGeometryFor(list);
    _blocks.Clear();
    const UniformBlocks::Range view = _blocks.Add(ViewOf(worldToClip, list.EyePosition()));
    _itemBlocks.clear();
    for (const DrawList::Item& item : list.Items()) _itemBlocks.push_back(_blocks.Add(BlockOf(item)));
    _blocks.Upload();
    _blocks.Bind(Shaders::View, view);

    _program = nullptr;
    for (size_t i = 0; i < list.Items().size(); ++i) {
        const DrawList::Item& item = list.Items()[i];
        Use(item.IsOpaque() ? EPass::Opaque : EPass::Blended, item.material->texture.Get());
        SetFaces(item);
        _blocks.Bind(Shaders::Item, _itemBlocks[i]);
        Submit(item.mesh ? _copies.GeometryOf(*item.mesh) : _loose, item.firstIndex, item.indexCount);
    }
}

void Device::Draw(const Overlay& overlay, uint32_t firstIndex) {
    if (overlay.Batches().empty()) return;
    // Its quads are large, each sorted into many of the driver's tiles: held on top of the world's last triangles,
    // they made the frame's largest hold.
    if (_unfilledTriangles != 0) HandOver();
    _overlay.Upload(overlay);
    SetBlocks(ViewOf(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y)), FlatBlock);

    _program = nullptr;
    glDisable(GL_CULL_FACE);
    for (const Overlay::Batch& batch : overlay.Batches()) {
        const uint32_t end = batch.firstIndex + batch.indexCount;
        if (end <= firstIndex) continue;
        Use(EPass::Overlay, batch.texture.Get());
        SetClip(batch.clip);
        glBindSampler(0, batch.isTexelForPixel ? GLuint(_nearestTexel) : 0);
        const uint32_t first = std::max(batch.firstIndex, firstIndex);
        Submit(_overlay, first, end - first);
    }
    SetClip(std::nullopt);
    glBindSampler(0, 0);
}

void Device::WarmUpNext() {
    using enum EPass;
    using enum ESampling;
    static constexpr std::pair<EPass, ESampling> Ways[] = {
        {Overlay, None}, {Overlay, Clamped}, {Overlay, Nearest}, {Opaque, None},
        {Blended, None}, {Blended, Clamped}, {Opaque, Repeated},
    };
    if (_warmedCount == std::size(Ways)) return;
    const auto [pass, sampling] = Ways[_warmedCount++];

    Texture texture;
    texture.repeats = sampling == Repeated;
    texture.SetPicture({2, 2});
    DrawSpeck(pass, sampling, sampling == None ? nullptr : &texture);
}

void Device::DrawSpeck(EPass pass, ESampling sampling, const Texture* texture) {
    if (pass == EPass::Overlay) {
        // Its two texels shown two pixels each are filtered; shown a pixel each, they are the nearest.
        const float texels = sampling == ESampling::Nearest ? 1 : 0.5f;
        Overlay speck;
        speck.AddQuad(texture, {{{{0, 0}, {0, texels}}, {{0, 2}}, {{2, 2}, {texels, 0}}, {{2, 0}, {texels, texels}}}});
        return Draw(speck);
    }
    Material material;
    material.doubleSided = true;
    const DrawList::Item item{&material};
    SetBlocks(ViewOf(Mat4(1)), BlockOf(item));
    _program = nullptr;
    Use(pass, texture);
    SetFaces(item);
    _loose.Upload({{{{0, 0, 0}}, {{0, 0.02f, 0}}, {{0.02f, 0, 0}}}, {0, 1, 2}}, GL_STREAM_DRAW);
    Submit(_loose, 0, 3);
}

void Device::Submit(const Geometry& geometry, uint32_t firstIndex, uint32_t indexCount) {
    geometry.Draw(firstIndex, indexCount);
    _unfilledTriangles += indexCount / 3;
    if (_unfilledTriangles >= TrianglesPerHandOver) HandOver();
}

void Device::HandOver() {
    // Waiting for them here had this thread and the driver's take turns, each idle while the other worked.
    glFlush();
    _unfilledTriangles = 0;
}

void Device::Use(EPass pass, const Texture* texture) {
    Switch(GL_DEPTH_TEST, pass != EPass::Overlay);
    Switch(GL_BLEND, pass != EPass::Opaque);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(pass == EPass::Opaque);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (texture) _copies.Bind(*texture);

    // The overlay is drawn by the same programs as the world, unlit: each program costs the driver its memory.
    std::optional<Program>& program = _programs[texture != nullptr];
    if (!program) {
        program.emplace<Program::Stage>({
            {GL_VERTEX_SHADER, Shaders::WorldVertex},
            {GL_FRAGMENT_SHADER, texture ? Shaders::TexturedFragment : Shaders::PlainFragment},
        });
    }
    if (std::exchange(_program, &*program) != &*program) glUseProgram(*program);
}

Shaders::ViewBlock Device::ViewOf(const Mat4& toClip, Vec3 eye) const {
    const AmbientLight& ambient = Lighting::Ambient();
    const Sunlight& sun = Lighting::Sun();
    const Mat4 flip = glm::scale(Mat4(1), {1, _isFlipped ? -1 : 1, 1});
    return {flip * toClip,
            {
                Vec4(RgbOf(ambient.sky) * ambient.intensity, 0),
                Vec4(RgbOf(ambient.equator) * ambient.intensity, 0),
                Vec4(RgbOf(ambient.ground) * ambient.intensity, 0),
                Vec4(RgbOf(sun.color) * sun.intensity, 0),
                Vec4(Math::FromEuler(sun.rotation) * -Axis::Forward, 0),
                Vec4(eye, 1),
            }};
}

Shaders::ItemBlock Device::BlockOf(const DrawList::Item& item) {
    const Material& material = *item.material;
    const Color tint = material.color * item.tint;
    const float leastAlpha = material.blend == EBlend::Opaque ? Math::Clamp01(item.tint.a) : 0;
    const glm::mat3 normalToWorld = NormalMatrix(item.matrix);
    return {item.matrix,
            {Vec4(normalToWorld[0], 0), Vec4(normalToWorld[1], 0), Vec4(normalToWorld[2], 0)},
            {
                Vec4(RgbOf(tint), tint.a),
                Vec4(RgbOf(material.emission), 0),
                Vec4(material.textureScale, material.textureOffset),
                Vec4(material.lit, material.gloss, leastAlpha, material.blend != EBlend::Additive),
            }};
}

void Device::SetBlocks(const Shaders::ViewBlock& view, const Shaders::ItemBlock& item) {
    _blocks.Clear();
    const UniformBlocks::Range viewRange = _blocks.Add(view);
    const UniformBlocks::Range itemRange = _blocks.Add(item);
    _blocks.Upload();
    _blocks.Bind(Shaders::View, viewRange);
    _blocks.Bind(Shaders::Item, itemRange);
}

void Device::SetFaces(const DrawList::Item& item) const {
    Switch(GL_CULL_FACE, !item.material->doubleSided);
    glFrontFace(IsMirroring(item.matrix) == _isFlipped ? GL_CW : GL_CCW);
}

void Device::SetClip(const std::optional<Rect>& clip) const {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Rect visible = clip->Intersection({0, 0, Screen::Size().x, Screen::Size().y});
    const glm::ivec2 min(Math::RoundToInt(visible.x), Math::RoundToInt(visible.y));
    const glm::ivec2 max(Math::RoundToInt(visible.Max().x), Math::RoundToInt(visible.Max().y));
    glScissor(min.x, _isFlipped ? _targetSize.y - max.y : min.y, max.x - min.x, max.y - min.y);
}

}
