#pragma once

// GLSL sources shared by the desktop (3.30 core) and GLES (3.00) paths; ShaderProgram adds the
// version line. Keep them inside the common subset of both languages.
namespace engine::shaders {

// Lit meshes: a hemisphere ambient (sky above, ground below) plus one directional light with a
// wrapped falloff, so the sides turned away from the light stay soft instead of going dark.
// Opens the stages that light, so it carries their precision line.
inline constexpr const char* LIGHTING = R"(
precision highp float;
uniform vec4 u_color;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
const float WRAP = 0.35;
vec4 litColor(vec4 color, vec3 n) {
    vec3 ambient = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
    float diffuse = max((dot(n, u_toLight) + WRAP) / (1.0 + WRAP), 0.0);
    return vec4(color.rgb * (ambient + u_lightColor * diffuse), color.a);
}
vec4 lit(vec3 n) {
    return litColor(u_color, n);
}
)";

// Farther from the eye the light dims, so the board has depth (u_depthShade: where the dimming
// starts and ends, in world units from the eye, and how much it takes at its end). Per pixel,
// in the fragment stage of every lit mesh.
inline constexpr const char* DEPTH_DIMMING = R"(
precision highp float;
uniform vec3 u_depthShade;
vec4 dimmedByDepth(vec4 color, float depth) {
    float far = smoothstep(u_depthShade.x, u_depthShade.y, depth);
    return vec4(color.rgb * (1.0 - u_depthShade.z * far), color.a);
}
)";

// Signed distances (negative inside) shared by the shapes drawn per pixel: a five-pointed star
// of outer radius r, a point up (+y), whose inner corners lie at `inner` of the way to the
// points; a box of half size `halfSize`.
inline constexpr const char* SHAPE_DISTANCES = R"(
precision highp float;
float star(vec2 p, float r, float inner) {
    const vec2 k1 = vec2(0.809016994375, -0.587785252292);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float box(vec2 p, vec2 halfSize) {
    vec2 q = abs(p) - halfSize;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}
)";

// Curved meshes are lit per pixel, from the interpolated normal.
inline constexpr const char* SMOOTH_MESH_VERTEX = R"(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out float v_depth;
void main() {
    v_normal = u_normalMatrix * a_normal;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_depth = gl_Position.w;
}
)";

// Follows LIGHTING and DEPTH_DIMMING.
inline constexpr const char* SMOOTH_MESH_FRAGMENT = R"(
in vec3 v_normal;
in float v_depth;
out vec4 o_color;
void main() {
    o_color = dimmedByDepth(lit(normalize(v_normal)), v_depth);
}
)";

// Meshes whose triangles each have one normal (boxes, planes) are lit per vertex: the same
// colour as per pixel, without the per-pixel
// arithmetic that dominates a software rasterizer's frame. Follows LIGHTING.
inline constexpr const char* FLAT_MESH_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
flat out vec4 v_color;
out float v_depth;
void main() {
    v_color = lit(normalize(u_normalMatrix * a_normal));
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_depth = gl_Position.w;
}
)";

// Follows DEPTH_DIMMING.
inline constexpr const char* FLAT_MESH_FRAGMENT = R"(
flat in vec4 v_color;
in float v_depth;
out vec4 o_color;
void main() {
    o_color = dimmedByDepth(v_color, v_depth);
}
)";

// Meshes with an emblem: lit per pixel like curved meshes, with the object's own position and
// normal for the emblem.
inline constexpr const char* EMBLEM_MESH_VERTEX = R"(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_local;
out float v_up;
out float v_depth;
void main() {
    v_normal = u_normalMatrix * a_normal;
    v_local = a_position;
    v_up = a_normal.y;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_depth = gl_Position.w;
}
)";

// Built once per emblem, with "#define EMBLEM n" (n as in Emblem) ahead of LIGHTING,
// DEPTH_DIMMING and SHAPE_DISTANCES, so that each computes its own shape alone. The emblem's
// distance is taken at every pixel (its smoothing needs the neighbours' too) and shown on the
// faces turned up.
inline constexpr const char* EMBLEM_MESH_FRAGMENT = R"(
in vec3 v_normal;
in vec3 v_local;
in float v_up;
in float v_depth;
uniform int u_emblemCount;
uniform vec4 u_emblemColor;
out vec4 o_color;

const int STARS = 1;
const int FLAG = 2;
const int SPIRAL = 3;
const int FRAME = 4;
const int RIM = 5;
const float TAU = 6.28318530718;

float stars(vec2 p, int count) {
    if (count <= 1) return star(p + vec2(0.0, 0.03), 0.36, 0.45);
    if (count == 2) return min(star(p - vec2(-0.22, -0.03), 0.23, 0.45),
                               star(p - vec2(0.22, -0.03), 0.23, 0.45));
    return min(min(star(p - vec2(-0.29, -0.07), 0.18, 0.45),
                   star(p - vec2(0.29, -0.07), 0.18, 0.45)),
               star(p - vec2(0.0, 0.07), 0.2, 0.45));
}

float flag(vec2 p) {
    float pole = box(p - vec2(-0.2, -0.02), vec2(0.035, 0.34));
    float cloth = box(p - vec2(0.04, 0.16), vec2(0.22, 0.15));
    return min(pole, cloth);
}

float spiral(vec2 p) {
    const float PITCH = 0.15;
    float r = length(p);
    float turn = atan(p.y, p.x) / TAU;
    float arm = abs(fract(r / PITCH - turn) - 0.5) * PITCH - 0.032;
    return max(arm, r - 0.42);
}

float emblem(vec2 p) {
    const int kind = EMBLEM;
    if (kind == STARS) return stars(p, u_emblemCount);
    if (kind == FLAG) return flag(p);
    if (kind == SPIRAL) return spiral(p);
    if (kind == FRAME) return abs(box(p, vec2(0.36))) - 0.035;
    return abs(length(p) - 0.43) - 0.045;  // RIM
}

void main() {
    float d = emblem(vec2(v_local.x, v_local.z));
    float cover = clamp(0.5 - d / max(fwidth(d), 1e-5), 0.0, 1.0) * step(0.5, v_up);
    o_color = dimmedByDepth(litColor(mix(u_color, u_emblemColor, cover), normalize(v_normal)),
                            v_depth);
}
)";

// Soft shadows: a quad on the ground per caster; `shape` holds the footprint's half size, its
// corner radius and the blur, all in world units. Follows SHAPE_DISTANCES (for box()).
inline constexpr const char* SHADOW_VERTEX = R"(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec4 a_shape;
uniform mat4 u_viewProjection;
out vec2 v_local;
flat out vec4 v_shape;
void main() {
    v_local = a_local;
    v_shape = a_shape;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

inline constexpr const char* SHADOW_FRAGMENT = R"(
in vec2 v_local;
flat in vec4 v_shape;
out vec4 o_color;
const float STRENGTH = 0.5;
void main() {
    float radius = min(v_shape.z, min(v_shape.x, v_shape.y));
    float d = box(v_local, v_shape.xy - radius) - radius;
    float shade = 1.0 - smoothstep(-v_shape.w, v_shape.w, d);
    o_color = vec4(0.02, 0.02, 0.06, STRENGTH * shade);
}
)";

// Smoothed outlines: strips along the meshes' edges in clip space, the face's colour lit as its
// mesh is, fading out over the pixel beyond the edge. Follows LIGHTING.
inline constexpr const char* FRINGE_VERTEX = R"(
layout(location = 0) in vec4 a_clip;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_distance;
flat out vec4 v_color;
out float v_distance;
out float v_depth;
void main() {
    v_color = litColor(a_color, a_normal);
    v_distance = a_distance;
    v_depth = a_clip.w;
    gl_Position = a_clip;
}
)";

// Follows DEPTH_DIMMING. A pixel whose centre lies d beyond the edge is covered 0.5 - d.
inline constexpr const char* FRINGE_FRAGMENT = R"(
flat in vec4 v_color;
in float v_distance;
in float v_depth;
out vec4 o_color;
void main() {
    vec4 color = dimmedByDepth(v_color, v_depth);
    o_color = vec4(color.rgb, clamp(0.5 - v_distance, 0.0, 1.0) * color.a);
}
)";

// Lines and particles: vertex colours; the quad's uv fades to a soft round edge.
inline constexpr const char* UNLIT_VERTEX = R"(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_viewProjection;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

inline constexpr const char* UNLIT_FRAGMENT = R"(
precision highp float;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
void main() {
    float d = length(v_uv * 2.0 - 1.0);
    o_color = vec4(v_color.rgb, v_color.a * (1.0 - smoothstep(0.55, 1.0, d)));
}
)";

// The interface: each item is a quad in pixels; its shape is a signed distance (in pixels,
// negative inside) computed here, so edges are anti-aliased at any size and rotation.
inline constexpr const char* OVERLAY_VERTEX = R"(
precision highp float;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_local;
layout(location = 3) in vec3 a_shape;
layout(location = 4) in vec2 a_uv;
uniform vec2 u_screenSize;
out vec4 v_color;
out vec2 v_local;
flat out vec3 v_shape;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_local = a_local;
    v_shape = a_shape;
    v_uv = a_uv;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Built once per shape, with "#define SHAPE n" (n as in Shape2D) and SHAPE_DISTANCES ahead of
// it: the program of a shape computes that shape's distance alone, where one program for all
// would pay (on a software rasterizer) for every shape's arithmetic at every pixel.
inline constexpr const char* OVERLAY_FRAGMENT = R"(
precision highp float;
in vec4 v_color;
in vec2 v_local;
flat in vec3 v_shape;   // half width, half height, corner radius or thickness
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;

const int RECTANGLE = 0;
const int ROUNDED_RECTANGLE = 1;
const int CIRCLE = 2;
const int STAR = 3;
const int PADLOCK = 4;
const int ARROW = 5;
const int RING = 6;
const int BITMAP = 7;

float roundedBox(vec2 p, vec2 halfSize, float radius) {
    radius = min(radius, min(halfSize.x, halfSize.y));
    return box(p, halfSize - radius) - radius;
}

float triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
    vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}

// A closed padlock filling a square of half size s: a rounded body, a shackle, a keyhole.
float padlock(vec2 p, float s) {
    float body = roundedBox(p - vec2(0.0, -0.42 * s), vec2(0.78 * s, 0.56 * s), 0.14 * s);
    vec2 q = p - vec2(0.0, 0.32 * s);
    float radius = 0.44 * s, t = 0.11 * s;
    float arc = q.y > 0.0 ? abs(length(q) - radius) - t
                          : max(abs(abs(q.x) - radius) - t, -(p.y + 0.2 * s));
    float keyhole = min(length(p - vec2(0.0, -0.34 * s)) - 0.13 * s,
                        box(p - vec2(0.0, -0.52 * s), vec2(0.05 * s, 0.16 * s)));
    return max(min(body, arc), -keyhole);
}

// An arrow pointing along +x.
float arrow(vec2 p, vec2 h) {
    float head = triangle(p, vec2(0.05 * h.x, h.y), vec2(0.05 * h.x, -h.y), vec2(h.x, 0.0));
    float shaft = box(p - vec2(-0.45 * h.x, 0.0), vec2(0.55 * h.x, 0.38 * h.y));
    return min(head, shaft);
}

void main() {
    vec2 h = v_shape.xy;
    float s = min(h.x, h.y);
    const int kind = SHAPE;
    float d;
    if (kind == ROUNDED_RECTANGLE) d = roundedBox(v_local, h, v_shape.z);
    else if (kind == CIRCLE) d = length(v_local) - s;
    else if (kind == STAR) d = star(v_local - vec2(0.0, -0.1 * s), s, 0.45);
    else if (kind == PADLOCK) d = padlock(v_local, s);
    else if (kind == ARROW) d = arrow(v_local, h);
    else if (kind == RING) d = abs(length(v_local) - (s - 0.5 * v_shape.z)) - 0.5 * v_shape.z;
    else d = box(v_local, h);
    float coverage = clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
    vec4 color = v_color;
    if (kind == BITMAP) color *= texture(u_texture, v_uv);
    o_color = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace engine::shaders
