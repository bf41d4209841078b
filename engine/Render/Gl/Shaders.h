#pragma once

/// The sources of every program that draws. All light is worked out for each vertex, since a pixel costs the most.
/// Colours leave a vertex multiplied by their alpha, so that one way of blending serves all.
namespace Engine::Shaders {

/// The locations that the sources below give their uniforms.
enum EUniform { ToClip = 0, ToWorld = 1, NormalToWorld = 2, Surface = 3, Light = 8 };

inline constexpr const char* WorldVertex = R"(
layout(location = 0) uniform mat4 toClip;
layout(location = 1) uniform mat4 toWorld;
layout(location = 2) uniform mat3 normalToWorld;
layout(location = 3) uniform vec4 surface[4];
layout(location = 8) uniform vec3 light[6];

#define tint surface[0]
#define emission surface[1].rgb
#define textureScale surface[2].xy
#define textureOffset surface[2].zw
#define lit surface[3].x
#define gloss surface[3].y
#define leastAlpha surface[3].z
#define cover surface[3].w

#define sky light[0]
#define equator light[1]
#define ground light[2]
#define sun light[3]
#define toSun light[4]
#define eye light[5]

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
