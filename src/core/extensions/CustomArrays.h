#pragma once

#include "engine/scene/reflection/Reflection.h"

// Rows of the tables of tables in scene data. A row is written as a plain list.
namespace lk {

class Image;
struct Sprite;

template <class Row>
struct ArrayRow {
    const auto& operator[](int index) const { return (static_cast<const Row&>(*this).*Row::kElements).at(index); }
    // Starts afresh with that many default elements.
    void CustomArray(int count = 4) { (static_cast<Row&>(*this).*Row::kElements).assign(count, {}); }

    static void Describe(Class<Row>& c)
    {
        c.Field(Row::kName, Row::kElements);
        c.Shorthand(Row::kName);
    }
};

struct CustomArrays : ArrayRow<CustomArrays> {
    std::vector<int> Array;

    static constexpr std::string_view kName = "Array";
    static constexpr auto kElements = &CustomArrays::Array;
};

struct CustomImageArrays : ArrayRow<CustomImageArrays> {
    std::vector<Ref<Image>> ImageArray;

    static constexpr std::string_view kName = "ImageArray";
    static constexpr auto kElements = &CustomImageArrays::ImageArray;
};

struct CustomStringArrays : ArrayRow<CustomStringArrays> {
    std::vector<std::string> StringArray;

    static constexpr std::string_view kName = "StringArray";
    static constexpr auto kElements = &CustomStringArrays::StringArray;
};

struct CustomSpriteArrays : ArrayRow<CustomSpriteArrays> {
    std::vector<std::shared_ptr<Sprite>> SpriteArray;

    static constexpr std::string_view kName = "SpriteArray";
    static constexpr auto kElements = &CustomSpriteArrays::SpriteArray;
};

struct CustomVectorArrays : ArrayRow<CustomVectorArrays> {
    std::vector<Vec2> VectorArray;

    static constexpr std::string_view kName = "VectorArray";
    static constexpr auto kElements = &CustomVectorArrays::VectorArray;
};

struct CustomArrayss : ArrayRow<CustomArrayss> {
    std::vector<CustomArrays> m_CustomArrays;

    static constexpr std::string_view kName = "m_CustomArrays";
    static constexpr auto kElements = &CustomArrayss::m_CustomArrays;
};

// Marks a field that an editor should show but not change. It has no behaviour.
struct ReadOnlyAttribute {};

struct ComponentUtils {};

} // namespace lk
