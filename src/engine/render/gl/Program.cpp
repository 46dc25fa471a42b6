/*
 * Builds GLSL programs from a shared vertex stage and a fragment stage put together around each
 * Shader's own source. The constructor compiles, links, looks up the uniforms and ties sampler i
 * to texture unit i. Use then makes the program current and sets the values that differ from draw
 * to draw, while the caller binds the textures. The array sizes are fixed at compile time by the
 * texture count, so one Shader needs a separate Program for each count.
 */
#include "engine/render/gl/Program.h"

#include <fmt/format.h>

#include <numeric>
#include <stdexcept>

namespace lk {
namespace {

// Positions run from 0 to u_ScreenSize with y upwards, and are mapped to clip space from -1 to 1.
// In `world` the screen's height spans -1 to 1 and its width as much more as the aspect demands:
// on a 1600 by 800 screen, x runs from -2 to 2. Slot and uvScale are flat because a blend between
// two slots would name a wrong texture.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in float a_Slot;
uniform vec2 u_ScreenSize;
uniform mat3x2 u_ToLocal;
uniform vec2 u_UvScales[TEXTURES];
out vec2 uv, local, world;
out vec4 color;
flat out vec2 uvScale;
flat out float slot;

void main()
{
    uv = a_Uv;
    color = a_Color;
    slot = a_Slot;
    uvScale = u_UvScales[int(a_Slot)];
    local = u_ToLocal * vec3(a_Position, 1.0);
    world = (2.0 * a_Position - u_ScreenSize) / u_ScreenSize.y;
    gl_Position = vec4(2.0 * a_Position / u_ScreenSize - 1.0, 0.0, 1.0);
})";

// Helpers that a Shader's source may call. Hash keeps the top 24 bits and divides by 2 to the
// 24th, so its result is at least 0 and below 1, and a float holds it exactly. It relies on 32-bit
// wrapping, hence the highp int in the common head. Noise blends the hashes of the four corners of
// a cell, so it is continuous from one cell to the next.
constexpr std::string_view kFragmentStart = R"(
uniform mediump sampler2D u_Textures[TEXTURES];
uniform vec4 u_Properties[PROPERTIES];
in vec2 uv, local, world;
in vec4 color;
flat in vec2 uvScale;
flat in float slot;
out vec4 result;

float Hash(vec2 cell)
{
    uvec2 bits = uvec2(ivec2(cell) + 4096) * uvec2(1597334677u, 3812015801u);
    uint mixed = bits.x ^ bits.y;
    return float(((mixed ^ (mixed >> 15)) * 2246822519u) >> 8) / 16777216.0;
}

float Noise(vec2 point)
{
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}
)";

// One pass does all the filters: each moves the place that is looked at, recolours what is found there, or both.
constexpr std::string_view kFilterSource = R"(
    // The root makes a faint shield plain to see.
    float shield = sqrt(max(_Strengths.x, 0.0));
    float glitch = _Strengths.y, gray = _Strengths.z, water = _Strengths.w;
    float time = _TimeAndAspect.x;
    vec2 place = (2.0 * uv - 1.0) * vec2(_TimeAndAspect.y, 1.0);

    vec2 swell = vec2(sin(place.y * 9.0 + time * 1.7), sin(place.x * 11.0 - time * 1.3));
    float fromCentre = length(place);
    float ripple = sin(fromCentre * 26.0 - time * 4.0);
    float tick = floor(time * 14.0);
    float band = Hash(vec2(floor(uv.y * 30.0 + 5.0 * Hash(vec2(tick, 0.0))), tick));
    float tear = band > 0.72 ? fract(band * 53.0) - 0.5 : 0.0;
    vec2 at = uv + water * 0.004 * swell + shield * 0.014 * ripple * place + vec2(glitch * 0.14 * tear, 0.0);

    vec4 seen = Picture(at);
    if (glitch != 0.0) {
        vec2 split = vec2(glitch * (0.007 + 0.03 * abs(tear)), 0.0);
        seen.rb = vec2(Picture(at + split).r, Picture(at - split).b);
        seen.rgb *= 1.0 - 0.14 * glitch * step(0.5, fract(uv.y * 190.0));
    }

    vec2 net = place * 7.0 + 0.9 * swell;
    float caustic = pow(max(1.0 - 0.5 * abs(sin(net.x + time * 0.6) + sin(net.y - time * 0.8)), 0.0), 7.0);
    seen.rgb = mix(seen.rgb, seen.rgb * vec3(0.85, 1.0, 1.12) + seen.a * caustic * vec3(0.07, 0.12, 0.14), water);

    float wall = min(shield, 1.0) * smoothstep(0.1, 1.05, fromCentre);
    seen.rgb = mix(seen.rgb, seen.a * vec3(0.42, 0.07, 0.2) * (0.8 + 0.3 * ripple), 0.7 * wall);

    seen.rgb = mix(seen.rgb, vec3(dot(seen.rgb, vec3(0.299, 0.587, 0.114))), gray);
    return seen;)";

std::string FragmentSource(const Shader& shader, std::size_t textureCount)
{
    // Each property name becomes a macro for its place in u_Properties, so the order of
    // shader.properties must be the order of the values given to Use.
    std::string source(kFragmentStart);
    for (std::size_t i = 0; i < shader.properties.size(); ++i)
        source += fmt::format("#define {} u_Properties[{}]\n", shader.properties[i].name, i);

    // This version of the language can pick a sampler only by a constant.
    source += "vec4 Picture(vec2 at) {\n";
    // Tests run from the highest slot down, as slot 2 would also pass the test for slot 1. With
    // three textures they are > 1.5, then > 0.5, then texture 0. The count must be at least 1,
    // because i is unsigned.
    for (std::size_t i = textureCount - 1; i > 0; --i)
        source += fmt::format("if (slot > {}.5) return textureLod(u_Textures[{}], at * uvScale, 0.0);\n", i - 1, i);
    source += "return textureLod(u_Textures[0], at * uvScale, 0.0);\n}\n";

    // The source becomes the body of Shade, so it must return a vec4, premultiplied to suit the
    // renderer's blending.
    return source + fmt::format("vec4 Shade() {{ {} }}\nvoid main() {{ result = Shade(); }}\n", shader.source);
}

template <class ReadLog>
std::string LogOf(GLuint object, ReadLog read)
{
    // A longer log is cut to fit, with its closing zero kept.
    std::array<char, 2048> log{};
    read(object, log.size(), nullptr, log.data());
    return log.data();
}

// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = LogOf(shader, glGetShaderInfoLog);
    // Only marks the shader for deletion: the driver keeps it while it is attached, and frees it
    // along with the program.
    glDeleteShader(shader);
    return log;
}

} // namespace

const Shader& Program::MaskShader()
{
    // A discarded pixel leaves the stencil alone, so only parts at least half opaque shape a mask.
    // The returned colour is of no account, since colour writes are off while a mask is drawn.
    static const Shader shader{.name = "mask", .source = "if (Picture(uv).a < 0.5) discard; return vec4(0.0);"};
    return shader;
}

const Shader& Program::FilterShader()
{
    static const Shader shader{
        .name = "filters", .properties = {{"_Strengths", {}}, {"_TimeAndAspect", {}}}, .source = kFilterSource};
    return shader;
}

Program::Program(const Shader& shader, std::size_t textureCount)
    : m_Name(glCreateProgram())
{
    const std::string head =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n#define TEXTURES {}\n"
                    "#define PROPERTIES {}\n",
                    textureCount, Shader::kMaxProperties);
    std::string log = Attach(m_Name, GL_VERTEX_SHADER, head + std::string(kVertexSource));
    log += Attach(m_Name, GL_FRAGMENT_SHADER, head + FragmentSource(shader, textureCount));
    glLinkProgram(m_Name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one test covers both, and the
    // log already holds what each stage reported.
    if (!linked) {
        log += LogOf(m_Name, glGetProgramInfoLog);
        // The destructor does not run when a constructor throws, so the name must be deleted here.
        glDeleteProgram(m_Name);
        throw std::runtime_error(fmt::format("The graphics driver refuses the shader \"{}\": {}", shader.name, log));
    }

    // A uniform that the linked program does not use gets -1, as u_Properties does in the mask
    // shader, and GL ignores values set at -1.
    m_ScreenSize = glGetUniformLocation(m_Name, "u_ScreenSize");
    m_ToLocal = glGetUniformLocation(m_Name, "u_ToLocal");
    m_Properties = glGetUniformLocation(m_Name, "u_Properties");
    m_UvScales = glGetUniformLocation(m_Name, "u_UvScales");

    std::array<GLint, DrawList::kTexturesPerBatch> units{};
    std::iota(units.begin(), units.end(), 0);
    // glUniform calls act on the current program. The units are stored in it, so setting them once
    // is enough.
    glUseProgram(m_Name);
    glUniform1iv(glGetUniformLocation(m_Name, "u_Textures"), static_cast<GLsizei>(textureCount), units.data());
}

Program::~Program()
{
    glDeleteProgram(m_Name);
}

void Program::Use(glm::vec2 screenSize, const glm::mat3x2& toLocal, std::span<const glm::vec4> properties,
                  std::span<const glm::vec2> uvScales) const
{
    glUseProgram(m_Name);
    glUniform2f(m_ScreenSize, screenSize.x, screenSize.y);
    glUniformMatrix3x2fv(m_ToLocal, 1, GL_FALSE, &toLocal[0].x);
    // Both spans must hold at least one element, as front() is taken without a check.
    glUniform4fv(m_Properties, static_cast<GLsizei>(properties.size()), &properties.front().x);
    glUniform2fv(m_UvScales, static_cast<GLsizei>(uvScales.size()), &uvScales.front().x);
}

} // namespace lk
