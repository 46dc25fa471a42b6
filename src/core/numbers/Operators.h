#pragma once

#include "core/numbers/Float.h"

#include <fmt/format.h>

// The operators of Int and Float. The other operand may be any object, which is read through its text. The result is
// a Float when either operand is one. Adding a text joins the two texts instead.
namespace lk::Z_SDKInt {

template <class A, class B>
concept Operands = std::derived_from<A, Int> || std::derived_from<B, Int>;

template <class A, class B>
using Common = std::conditional_t<std::same_as<A, Float> || std::same_as<B, Float>, Float, Int>;

template <class T>
std::string TextOf(const T& object)
{
    if constexpr (requires { object.ToString(); })
        return object.ToString();
    else
        return fmt::format("{}", object);
}

template <class A, Operands<A> B>
auto operator+(const A& left, const B& right)
{
    if constexpr (Text<A> || Text<B>)
        return fmt::format("{0}{1}", TextOf(left), TextOf(right));
    else
        return Common<A, B>::Add(TextOf(left), TextOf(right));
}

template <class A, Operands<A> B>
Common<A, B> operator-(const A& left, const B& right)
{
    return Common<A, B>::Subtract(TextOf(left), TextOf(right));
}

template <class A, Operands<A> B>
Common<A, B> operator*(const A& left, const B& right)
{
    return Common<A, B>::Multiply(TextOf(left), TextOf(right));
}

template <class A, Operands<A> B>
Common<A, B> operator/(const A& left, const B& right)
{
    return Common<A, B>::Divide(TextOf(left), TextOf(right));
}

template <class A, Operands<A> B>
    requires std::same_as<Common<A, B>, Int>
Int operator%(const A& left, const B& right)
{
    return Int::Remainder(TextOf(left), TextOf(right));
}

template <class A, Operands<A> B>
std::strong_ordering operator<=>(const A& left, const B& right)
{
    return Float(TextOf(left)).CompareTo(Float(TextOf(right))) <=> 0;
}

template <class A, Operands<A> B>
bool operator==(const A& left, const B& right)
{
    return std::is_eq(left <=> right);
}

} // namespace lk::Z_SDKInt
