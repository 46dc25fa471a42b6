/*
 * Keeps a shader's property values for one material, found by name, and reads materials from scene
 * data. Vectors and textures sit in two lists of name and value that share the helpers Get and
 * Set; a float is stored as the x of a vector. A new material starts with its shader's initial
 * values, and later writes replace them or add names.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace lk {
namespace {

// The shared empty value lets a name that was never set return a reference too. A reference into
// the list is good only until Set adds a name, which may move the entries.
template <class Value>
const Value& Get(const std::vector<std::pair<std::string, Value>>& properties, std::string_view name)
{
    for (const auto& [key, value] : properties) {
        if (key == name)
            return value;
    }
    static const Value none{};
    return none;
}

template <class Value>
void Set(std::vector<std::pair<std::string, Value>>& properties, std::string_view name, Value newValue)
{
    for (auto& [key, value] : properties) {
        if (key == name) {
            value = std::move(newValue);
            return;
        }
    }
    properties.emplace_back(name, std::move(newValue));
}

const Shader& ReadShader(const DataReader& data)
{
    const Shader* shader = Shader::Find(data.ReadText());
    if (!shader)
        data.Fail(fmt::format("unknown shader '{}'", data.ReadText()));
    return *shader;
}

Vec4 ReadProperty(const DataReader& data)
{
    Vec4 vector{0};
    if (data.IsNumber()) {
        // Fills x alone, where GetFloat looks: 60 becomes (60, 0, 0, 0).
        ReadValue(vector.x, data);
    } else if (data.IsList()) {
        ReadValue(vector, data);
    } else {
        Color color;
        ReadValue(color, data);
        vector = {color.r, color.g, color.b, color.a};
    }
    return vector;
}

} // namespace

std::shared_ptr<Material> Material::Create(std::string_view shader)
{
    const Shader* found = Shader::Find(shader);
    if (!found)
        throw std::invalid_argument(fmt::format("unknown shader \"{}\"", shader));
    return std::make_shared<Material>(*found);
}

Material::Material(const Shader& shader)
    : m_Shader(&shader)
{
    for (const Shader::Property& property : shader.properties)
        m_Vectors.emplace_back(property.name, property.initial);
}

std::shared_ptr<Material> Material::Copy() const
{
    auto copy = std::make_shared<Material>(*m_Shader);
    copy->m_Vectors = m_Vectors;
    // Copies the pointers, so pixels written to a texture show in both materials.
    copy->m_Textures = m_Textures;
    return copy;
}

glm::vec4 Material::GetVector(std::string_view name) const
{
    return Get(m_Vectors, name);
}

void Material::SetVector(std::string_view name, glm::vec4 value)
{
    Set(m_Vectors, name, value);
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const
{
    return Get(m_Textures, name);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    Set(m_Textures, name, std::move(texture));
}

Tween Material::TweenFloat(std::string name, float end, Seconds duration)
{
    // Both functions hold a bare pointer to the material, which does not keep it alive, and their
    // own copy of the name.
    return tween::To(
        this, [this, name] { return GetFloat(name); }, [this, name](float value) { SetFloat(name, value); }, end,
        duration);
}

void Codec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& material, const DataReader& data)
{
    if (!data.IsMap()) {
        material = data.IsNull() ? nullptr : std::make_shared<Material>(ReadShader(data));
        return;
    }

    // The shader may stand anywhere in the map, so it is found before the other names are checked.
    // For `{_Silder: 60, shader: hole}` the first pass picks hole, the constructor sets _Softness
    // to 10, and the second pass sets _Silder to 60.
    const Shader* shader = &Shader::Default();
    data.ForEachEntry([&](std::string_view name, const DataReader& value) {
        if (name == "shader")
            shader = &ReadShader(value);
    });
    material = std::make_shared<Material>(*shader);
    data.ForEachEntry([&](std::string_view name, const DataReader& value) {
        if (name == shader->textureProperty) {
            std::shared_ptr<Sprite> sprite;
            ReadValue(sprite, value);
            // Only the texture is kept, not the sprite's size, border or pivot.
            material->SetTexture(name, sprite ? sprite->texture : nullptr);
        } else if (std::ranges::count(shader->properties, name, &Shader::Property::name) > 0) {
            material->SetVector(name, ReadProperty(value));
        } else if (name != "shader") {
            value.Fail(fmt::format("the shader '{}' has no property '{}'", shader->name, name));
        }
    });
}

} // namespace lk
