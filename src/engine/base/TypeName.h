#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace lk {

namespace detail {

// Cuts "f() [T = lk::Outer::Name]" down to "Name".
constexpr std::string_view LastIdentifier(std::string_view signature)
{
    signature = signature.substr(0, signature.find_first_of("<;]", signature.find(" = ")));
    return signature.substr(signature.find_last_of(": )") + 1);
}

template <auto Value>
constexpr std::string_view ValueName()
{
    constexpr std::string_view name = LastIdentifier(__PRETTY_FUNCTION__);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> ValueNames(std::integer_sequence<int, Values...>)
{
    return {ValueName<static_cast<Enum>(Values)>()...};
}

} // namespace detail

// The name of a class as it is declared, without namespaces.
template <class T>
constexpr std::string_view TypeName()
{
    return detail::LastIdentifier(__PRETTY_FUNCTION__);
}

// The names of a scoped enum's members from 0 to Count - 1; values without a member have an empty name.
template <class Enum, int Count = 40>
inline constexpr auto kEnumNames = detail::ValueNames<Enum>(std::make_integer_sequence<int, Count>());

template <int Count = 40, class Enum>
constexpr std::string_view EnumName(Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? kEnumNames<Enum, Count>[index] : std::string_view();
}

} // namespace lk
