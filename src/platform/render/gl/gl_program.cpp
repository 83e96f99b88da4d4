/*
 * Builds one variant of the shader pair and hands out the locations of its uniforms. The
 * constructor passes the same feature bits to both stages, and Attach joins each source from a
 * preamble of macros, the shared declarations and the stage's own body. In a textured variant the
 * vertex shader passes on two parts, a share that the texel multiplies and a veil that is added
 * afterwards, so that the texture does not tint fog and glow. Use must come before uniforms are
 * set through the locations that it returns.
 */
#include "platform/render/gl/gl_program.h"

#include <bit>
#include <string>

#include "platform/base/error.h"
#include "platform/render/lighting.h"
#include "platform/text/format.h"

namespace {

// Colours stay in sRGB throughout, and leave with their alpha multiplied in, as textures are uploaded.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 lightmapUv;

uniform mat4 toClip, toWorld;
uniform mat3 normalToWorld;
uniform vec3 eye, glow;
uniform vec4 color;
uniform vec4 fog;  // its colour and density
uniform vec2 textureOffset;
uniform vec3 skyLight, groundLight;
uniform float rimLight;
uniform int lightCount;
uniform vec4 lightPlaces[MOST_LIGHTS];
uniform vec3 lightAmounts[MOST_LIGHTS];

// What an sRGB colour is to be multiplied by. The amounts of light add up before they are converted.
vec3 Brightness(vec3 point, vec3 facing) {
  float grazing = 1.0 - max(dot(facing, normalize(eye - point)), 0.0);
  vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + rimLight * grazing * grazing * grazing;
  // Masking the index, which changes nothing, keeps the driver from unrolling the loop for the length of the arrays:
  // the software renderer compiles the rolled one a quarter faster.
  for (int i = 0; i < lightCount; ++i) {
    vec4 place = lightPlaces[i & (MOST_LIGHTS - 1)];
    vec3 toLight = place.w > 0.0 ? place.xyz - point : place.xyz;
    float reach = max(1.0 - length(toLight) * place.w, 0.0);
    light += lightAmounts[i & (MOST_LIGHTS - 1)] * reach * reach * max(dot(facing, normalize(toLight)), 0.0);
  }
  return pow(light, vec3(1.0 / 2.2));
}

void main() {
  gl_Position = toClip * position;
  vec3 point = (toWorld * position).xyz;
#if TILES_ATLAS
  atlasArea = vertexColor.gbra;
  vec4 paint = color;
#else
  vec4 paint = color * vertexColor;
#endif

  // Glow lifts the surface towards white and fog draws it towards its own colour: each keeps a share and adds a veil.
  float depth = fog.a * distance(eye, point);
  float clearness = exp(-depth * depth);
  vec3 kept = paint.rgb * (1.0 - glow) * clearness * paint.a;
  vec3 added = mix(fog.rgb, glow, clearness) * paint.a;

#if TEXTURED
  texturePoint = uv + textureOffset;
  veil = added;
  added = vec3(0.0);
#endif
#if LIGHTMAPPED
  lightmapPoint = lightmapUv;
#endif
#if LIT
  vec3 facing = normalize(normalToWorld * normal);
#if LIT_BEHIND
  backShade = kept * Brightness(point, -facing) + added;
#endif
  kept *= Brightness(point, facing);
#endif
  shade = vec4(kept + added, paint.a);
}
)";

// Between the two shaders. Sampling at the centroid keeps the edges of thin triangles from sparkling.
constexpr const char* PASSED_VALUES = R"(
centroid PASSED vec4 shade;
#if LIT_BEHIND
centroid PASSED vec3 backShade;
#endif
#if TEXTURED
PASSED vec2 texturePoint;
PASSED vec3 veil;
#endif
#if TILES_ATLAS
flat PASSED vec4 atlasArea;
#endif
#if LIGHTMAPPED
PASSED vec2 lightmapPoint;
#endif
)";

// Tiles repeat inside their part of the atlas through fract: with an area that starts at 0.5 and
// is 0.25 wide, a texture point of 2.5 reads at 0.5 + 0.5 * 0.25 = 0.625. Since fract jumps at
// each tile's edge, the gradients come from the unwrapped point; otherwise the jump would select a
// far too small mip level and show as a seam. The veil is scaled by the texel's alpha because
// colours leave with alpha multiplied in.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D mainTexture, lightmap;
out vec4 result;

void main() {
  result = shade;
#if LIT_BEHIND
  if (!gl_FrontFacing) result.rgb = backShade;
#endif
#if LIGHTMAPPED
  result.rgb *= texture(lightmap, lightmapPoint).rgb;
#endif
#if TILES_ATLAS
  vec2 unwrapped = texturePoint * atlasArea.zw;
  vec2 inAtlas = atlasArea.xy + fract(texturePoint) * atlasArea.zw;
  vec4 texel = textureGrad(mainTexture, inAtlas, dFdx(unwrapped), dFdy(unwrapped));
#elif TEXTURED
  vec4 texel = texture(mainTexture, texturePoint);
#endif
#if TEXTURED
  result = result * texel + vec4(veil * texel.a, 0.0);
#endif
}
)";

// The version directive has to open the source, so this text goes before the other pieces. PASSED
// becomes out in the vertex shader and in in the fragment shader, which lets both share one list
// of declarations.
std::string Preamble(int features, bool isVertexShader) {
  // Masking with MOST_LIGHTS - 1 leaves indices alone only for a power of two: with 4 the mask is
  // 3 and keeps 0 to 3, but with 6 it would be 5 and turn index 2 into 0.
  static_assert(std::has_single_bit(unsigned{Lighting::MOST_PER_OBJECT}), "the shader masks indices of lights");
  std::string text = Format("#version 300 es\nprecision highp float;\n#define MOST_LIGHTS {}\n#define PASSED {}\n",
                            Lighting::MOST_PER_OBJECT, isVertexShader ? "out" : "in");
  // The names must stand in the order of the bits in GlProgram::Feature, lowest first. Features of
  // 5 define LIT and TEXTURED as 1 and the rest as 0. Absent features are defined too, since the
  // shaders test them with #if and not #ifdef.
  for (const char* feature : {"LIT", "LIT_BEHIND", "TEXTURED", "TILES_ATLAS", "LIGHTMAPPED"}) {
    text += Format("#define {} {}\n", feature, features & 1);
    features >>= 1;
  }
  return text;
}

void Attach(GLuint program, GLenum kind, int features) {
  const bool isVertexShader = kind == GL_VERTEX_SHADER;
  const std::string preamble = Preamble(features, isVertexShader);
  // The preamble must outlive glShaderSource, which copies the strings. Without lengths, each
  // piece is read up to its terminating zero.
  const char* pieces[] = {preamble.c_str(), PASSED_VALUES, isVertexShader ? VERTEX_SHADER : FRAGMENT_SHADER};
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  // The result is not looked at here: a shader that failed to compile makes the link fail, and the
  // constructor checks that.
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lasts as long as the program
}

}  // namespace

// Not every set of bits makes sense: TILES_ATLAS reads texturePoint, which exists only with
// TEXTURED, and LIT_BEHIND gets its shade only inside the LIT branch.
GlProgram::GlProgram(int features) : _name(glCreateProgram()) {
  Attach(_name, GL_VERTEX_SHADER, features);
  Attach(_name, GL_FRAGMENT_SHADER, features);
  glLinkProgram(_name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char reason[1024] = "";
    glGetProgramInfoLog(_name, sizeof reason, nullptr, reason);
    // The destructor does not run for an object whose constructor throws, so the program has to be
    // deleted here, after its log was read.
    glDeleteProgram(_name);
    throw Error(Format("The graphics driver rejects a shader: {}", std::string_view(reason)));
  }

  const auto find = [this](const char* uniform) { return glGetUniformLocation(_name, uniform); };
  _uniforms = {.toClip = find("toClip"),
               .toWorld = find("toWorld"),
               .normalToWorld = find("normalToWorld"),
               .eye = find("eye"),
               .color = find("color"),
               .glow = find("glow"),
               .fog = find("fog"),
               .textureOffset = find("textureOffset"),
               .skyLight = find("skyLight"),
               .groundLight = find("groundLight"),
               .rimLight = find("rimLight"),
               .lightCount = find("lightCount"),
               .lightPlaces = find("lightPlaces"),
               .lightAmounts = find("lightAmounts")};
  // glUniform1i writes to the program in use, so this comes first. The units are kept in the
  // program and need setting only once; a sampler that the variant lacks has location -1 and is
  // skipped.
  Use();
  glUniform1i(find("mainTexture"), MAIN_UNIT);
  glUniform1i(find("lightmap"), LIGHTMAP_UNIT);
}

const GlProgram::Uniforms& GlProgram::Use() const {
  glUseProgram(_name);
  return _uniforms;
}
