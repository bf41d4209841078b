#pragma once

#include "engine/Core/Math/Math.h"

/// The sources of every program that draws. All light is worked out for each vertex, since a pixel costs the most.
/// Colours leave a vertex multiplied by their alpha, so that one way of blending serves all.
namespace Engine::Shaders {

/// The bindings of the blocks of values that the sources below read.
enum EBlock { View = 0, Item = 1 };

/// As a vertex reads it of the camera: each element of an array takes four floats.
struct ViewBlock {
    Mat4 toClip;
    Vec4 light[6];
};

/// As a vertex reads it of what is drawn: each column of a matrix takes four floats.
struct ItemBlock {
    Mat4 toWorld;
    Vec4 normalToWorld[3];
    Vec4 surface[4];
};

static_assert(sizeof(ViewBlock) == 160 && sizeof(ItemBlock) == 176, "laid out as the sources below read them");

inline constexpr const char* WorldVertex = R"(
layout(std140, binding = 0) uniform View {
    mat4 toClip;
    vec4 light[6];
};
layout(std140, binding = 1) uniform Item {
    mat4 toWorld;
    mat3 normalToWorld;
    vec4 surface[4];
};

#define tint surface[0]
#define emission surface[1].rgb
#define textureScale surface[2].xy
#define textureOffset surface[2].zw
#define lit surface[3].x
#define gloss surface[3].y
#define leastAlpha surface[3].z
#define cover surface[3].w

#define sky light[0].rgb
#define equator light[1].rgb
#define ground light[2].rgb
#define sun light[3].rgb
#define toSun light[4].xyz
#define eye light[5].xyz

const float Wrap = 0.35;

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 normal;
out vec4 shade;
out vec2 texel;

vec3 Unit(vec3 vector) {
    return vector * inversesqrt(max(dot(vector, vector), 1e-12));
}

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    vec3 facing = Unit(normalToWorld * normal);
    vec3 fill = mix(equator, facing.y > 0.0 ? sky : ground, abs(facing.y));
    vec3 key = sun * max((dot(facing, toSun) + Wrap) / (1.0 + Wrap), 0.0);
    float shine = pow(max(dot(facing, Unit(toSun + Unit(eye - world.xyz))), 0.0), 24.0);

    vec4 own = color * tint;
    vec3 seen = mix(own.rgb, own.rgb * (fill + key) + sun * shine * gloss, lit) + emission;
    shade = vec4(min(seen, 1.0), cover) * max(own.a, leastAlpha);
    texel = uv * textureScale + textureOffset;
    gl_Position = toClip * world;
}
)";

inline constexpr const char* PlainFragment = R"(
in vec4 shade;
out vec4 pixel;

void main() {
    pixel = shade;
}
)";

inline constexpr const char* TexturedFragment = R"(
uniform sampler2D picture;

in vec4 shade;
in vec2 texel;
out vec4 pixel;

void main() {
    pixel = shade * texture(picture, texel);
}
)";

}
