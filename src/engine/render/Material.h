#pragma once

#include "engine/scene/reflection/Codec.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

struct Shader;
class Texture;

// A shader and the values of its properties. Held by shared_ptr; graphics that share one change together.
// In scene data it is a shader's name, or a map: `{shader: hole, _Silder: 60, _Center: [0, 100]}`.
class Material : public Object {
public:
    // Throws if there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shader = "default");
    explicit Material(const Shader& shader);

    // A material of one's own, with the same values.
    std::shared_ptr<Material> Copy() const;

    const Shader& GetShader() const { return *m_Shader; }

    // Any name can be set and read back, whether or not the shader looks at it. One never set reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, glm::vec4 value);
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // The material is the tween's target.
    Tween TweenFloat(std::string name, float end, Seconds duration);

private:
    template <class Value>
    using Properties = std::vector<std::pair<std::string, Value>>;

    const Shader* m_Shader;
    Properties<glm::vec4> m_Vectors;
    Properties<std::shared_ptr<Texture>> m_Textures;
};

// A clone shares its source's material until it is given a copy.
template <>
struct Codec<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& material, const DataReader& data);
};

} // namespace lk
