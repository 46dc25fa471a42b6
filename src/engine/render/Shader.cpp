#include "engine/render/Shader.h"

#include <algorithm>

namespace lk {
namespace {

Shader::Property Float(std::string_view name, float initial)
{
    return {name, {initial, 0, 0, 0}};
}

// Besides its properties, each a vec4, a source can use:
//   Picture(uv)   the texture, premultiplied        uv      where in the texture this pixel is
//   color         the graphic's, premultiplied      local   where in the graphic, in canvas units from its pivot
//   Noise(point)  smooth noise from 0 to 1          world   where in the world, for a camera at the origin
std::vector<Shader> BuiltInShaders()
{
    return {
        {.name = "default", .source = "return Picture(uv) * color;"},

        // Light: brightens what lies behind.
        {.name = "additive", .source = "return vec4((Picture(uv) * color).rgb, 0.0);"},

        // The picture's shape in the graphic's colour.
        {.name = "silhouette", .source = "return Picture(uv).a * color;"},

        // Shows a writable texture in place of the sprite's, for pictures that are rubbed away or painted in.
        {.name = "paintable", .textureProperty = "_RendTex", .source = "return Picture(uv) * color;"},

        // The graphic with a round hole of radius _Silder at _Center.
        {.name = "hole", .properties = {{"_Center", {}}, Float("_Silder", 0), Float("_Softness", 10)}, .source = R"(
            float outside = distance(local, _Center.xy) - _Silder.x;
            return Picture(uv) * color * smoothstep(0.0, max(_Softness.x, 0.01), outside);)"},

        // The graphic with a round window at _Pos, glazed in _Tint and ruled with faint lines.
        {.name = "lens",
         .properties = {{"_Pos", {}}, Float("_Radius", 150), {"_Tint", {0.45f, 0.9f, 0.85f, 0.2f}}},
         .source = R"(
            float reach = distance(local, _Pos.xy) / _Radius.x;
            float glaze = _Tint.a * (0.55 + 0.15 * sin(local.y * 1.2) + pow(min(reach, 1.0), 6.0));
            return mix(vec4(_Tint.rgb, 1.0) * glaze, Picture(uv) * color, smoothstep(0.99, 1.01, reach));)"},

        // A band of light that crosses the picture from left to right as _Progress goes from 0 to 1.
        {.name = "shine",
         .properties = {Float("_Progress", 0), Float("_Width", 0.2f), Float("_Slant", 0.4f),
                        Float("_Brightness", 0.8f)},
         .source = R"(
            float reach = 0.5 + 0.5 * abs(_Slant.x) + _Width.x;
            float across = uv.x - 0.5 - (uv.y - 0.5) * _Slant.x - mix(-reach, reach, _Progress.x);
            float light = (1.0 - smoothstep(0.0, _Width.x, abs(across))) * _Brightness.x;
            vec4 picture = Picture(uv);
            return vec4(mix(picture.rgb, picture.aaa, light), picture.a) * color;)"},

        // Burns away as _Progress goes from 0 to 1, along _Direction (zero: everywhere at once).
        {.name = "burn",
         .properties = {Float("_Progress", 0),
                        {"_Direction", {0, 1, 0, 0}},
                        Float("_EdgeWidth", 0.12f),
                        {"_EdgeColor", {1, 0.55f, 0.12f, 1}}},
         .source = R"(
            float grain = 0.65 * Noise(local / 34.0) + 0.35 * Noise(local / 11.0);
            float lean = abs(_Direction.x) + abs(_Direction.y);
            float order = lean > 0.0 ? mix(grain, 0.5 + dot(uv - 0.5, _Direction.xy) / lean, 0.7) : grain;
            float left = order / _EdgeWidth.x - mix(-1.0, 1.0 / _EdgeWidth.x, _Progress.x);
            vec4 picture = Picture(uv);
            vec3 charred = picture.rgb * smoothstep(0.3, 1.0, left);
            vec3 lit = mix(_EdgeColor.rgb * picture.a, charred, smoothstep(0.15, 0.4, left));
            return vec4(lit, picture.a) * color * smoothstep(0.0, 0.08, left);)"},

        // Out of focus by _BlurRadius canvas units, whichever its sign.
        {.name = "blur", .properties = {Float("_BlurRadius", 0)}, .source = R"(
            const int taps = 24;
            const float goldenAngle = 2.39996;
            mat2 toUv = mat2(dFdx(uv), dFdy(uv)) * inverse(mat2(dFdx(local), dFdy(local)));
            vec4 sum = vec4(0.0);
            for (int tap = 0; tap < taps; ++tap) {
                float turn = float(tap) * goldenAngle;
                vec2 offset = vec2(cos(turn), sin(turn)) * sqrt((float(tap) + 0.5) / float(taps));
                sum += Picture(uv + toUv * offset * abs(_BlurRadius.x));
            }
            return sum / float(taps) * color;)"},

        // Seen through hot air. _DistortionPower is a share of the picture's size.
        {.name = "haze",
         .properties = {Float("_DistortionScrollX", 0), Float("_DistortionScrollY", 0),
                        Float("_DistortionPower", 0.02f)},
         .source = R"(
            vec2 air = (uv + vec2(_DistortionScrollX.x, _DistortionScrollY.x)) * 9.0;
            return Picture(uv + (vec2(Noise(air), Noise(air + 17.0)) - 0.5) * _DistortionPower.x) * color;)"},

        // Shown only inside a rectangle of the world.
        {.name = "clipped",
         .properties = {Float("_MinX", -10), Float("_MinY", -10), Float("_MaxX", 10), Float("_MaxY", 10)},
         .source = R"(
            vec2 inside = step(vec2(_MinX.x, _MinY.x), world) * step(world, vec2(_MaxX.x, _MaxY.x));
            return Picture(uv) * color * inside.x * inside.y;)"},
    };
}

} // namespace

std::span<const Shader> Shader::All()
{
    static const std::vector<Shader> shaders = BuiltInShaders();
    return shaders;
}

const Shader& Shader::Default()
{
    static const Shader& shader = All().front();
    return shader;
}

const Shader* Shader::Find(std::string_view name)
{
    const auto found = std::ranges::find(All(), name, &Shader::name);
    return found == All().end() ? nullptr : &*found;
}

} // namespace lk
