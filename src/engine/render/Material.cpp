#include "engine/render/Material.h"

#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lk {
namespace {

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

} // namespace lk
