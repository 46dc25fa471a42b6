/*
 * Turns single values of scene data into typed fields and maps references from a source to its
 * clone. The overloads share a few helpers: vectors and list colours go through ReadVector, and
 * enums are looked up by number or by name. Input that does not fit ends in DataReader::Fail,
 * which does not return, so the code after it can rely on a valid value.
 */
#include "engine/scene/reflection/Codec.h"

#include "engine/base/Ascii.h"

#include <fmt/ranges.h>

#include <cmath>
#include <limits>

namespace lk {

namespace {

template <class Vector>
void ReadVector(Vector& value, const DataReader& data)
{
    if (!data.IsList()) {
        value = Vector(static_cast<float>(data.ReadNumber()));
        return;
    }
    int axis = 0;
    data.ForEachItem([&](const DataReader& item) {
        // Guards the write below: the fourth number for a Vec3 arrives with axis at 3 and fails
        // before it is stored.
        if (axis == Vector::length())
            data.Fail(fmt::format("expected at most {} numbers", Vector::length()));
        ReadValue(value[axis++], item);
    });
}

std::optional<int> EnumValueOfNumber(int number, std::span<const std::string_view> names)
{
    // The names cover only the low values.
    const bool isGap = number >= 0 && number < std::ssize(names) && names[number].empty();
    // With the names A, an empty one and C, 1 is refused as a gap, while 7 and -1 pass because no
    // name speaks against them.
    return isGap ? std::nullopt : std::optional(number);
}

// Of the names with that ending the shortest is meant: "up" is Up, not LeftUp.
std::optional<int> EnumValueOfName(std::string_view written, std::span<const std::string_view> names)
{
    std::string ending = ToLower(written);
    // Hyphens do not count, so "left-up" matches a name that ends in LeftUp.
    std::erase(ending, '-');
    std::optional<int> value;
    for (int i = 0; i < std::ssize(names) && !ending.empty(); ++i) {
        // The strict comparison lets the earlier of two equally short names win. An empty text
        // never gets here, since it would be the ending of every name.
        if (ToLower(names[i]).ends_with(ending) && (!value || names[i].size() < names[*value].size()))
            value = i;
    }
    return value;
}

} // namespace

Ref<Object> CloneMap::Translate(Ref<Object> source) const
{
    const auto found = m_Copies.find(source.Get());
    return found != m_Copies.end() ? found->second : source;
}

void ReadValue(bool& value, const DataReader& data)
{
    value = data.ReadBool();
}

void ReadValue(int& value, const DataReader& data)
{
    const double number = data.ReadNumber();
    // Checked before the cast, which is undefined for numbers that an int cannot hold. 2.5 fails
    // the first test and 3000000000 the second; NaN fails too, as it differs from itself.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max())
        data.Fail(fmt::format("expected a whole number, not {}", number));
    value = static_cast<int>(number);
}

void ReadValue(float& value, const DataReader& data)
{
    value = static_cast<float>(data.ReadNumber());
}

void ReadValue(std::string& value, const DataReader& data)
{
    value = data.IsNull() ? std::string() : data.ReadText();
}

void ReadValue(Seconds& value, const DataReader& data)
{
    value = Seconds(data.ReadNumber());
}

void ReadValue(Vec2& value, const DataReader& data)
{
    ReadVector(value, data);
}

void ReadValue(Vec3& value, const DataReader& data)
{
    ReadVector(value, data);
}

void ReadValue(Vec4& value, const DataReader& data)
{
    ReadVector(value, data);
}

void ReadValue(Color& value, const DataReader& data)
{
    if (data.IsList()) {
        // Starts at 1 so that a list of three channels gives an opaque colour.
        Vec4 channels(1);
        ReadVector(channels, data);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const std::optional<Color> color = Color::Parse(data.ReadColorText())) {
        value = *color;
    } else {
        data.Fail(fmt::format("'{}' is not a colour", data.ReadText()));
    }
}

int ReadEnumValue(const DataReader& data, std::span<const std::string_view> names)
{
    std::optional<int> value;
    if (data.IsNumber()) {
        int number = 0;
        // Goes through the int reader, so a fraction fails here instead of being cut to a member.
        ReadValue(number, data);
        value = EnumValueOfNumber(number, names);
    } else {
        value = EnumValueOfName(data.ReadText(), names);
    }
    if (value)
        return *value;

    std::vector<std::string_view> members(names.begin(), names.end());
    // Gaps have empty names, which would only clutter the message.
    std::erase(members, "");
    data.Fail(fmt::format("'{}' is none of {}", data.ReadText(), fmt::join(members, ", ")));
}

} // namespace lk
