#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Decimal numbers of any length, kept and computed as text.
namespace lk::Z_SDKInt {

class Float;

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

// A signed integer. Texts are normalised, not validated; arithmetic on anything but digits throws.
class Int {
public:
    static const Int Zero;

    Int() = default;
    Int(std::integral auto value)
        : m_Body(std::to_string(value))
    {
    }
    Int(const Text auto& text)
        : m_Body(Trim(text))
    {
    }
    virtual ~Int() = default;

    // No "+", no leading zeros, and no sign on zero.
    static std::string Trim(std::string_view text);
    virtual void Trim() { m_Body = Trim(m_Body); }

    const std::string& Body() const { return m_Body; }
    const std::string& ToString() const { return m_Body; }
    explicit operator std::string() const { return m_Body; }

    int Length() const { return static_cast<int>(Digits().size()); }
    // From the most significant digit.
    int operator[](int position) const { return Digits().at(position) - '0'; }
    bool IsPositive() const { return !m_Body.starts_with('-'); } // zero too
    Int Absolute() const { return Digits(); }
    Float ToFloat() const;

    // -1, 0 or 1, for fractions too.
    int CompareTo(const Int& other) const;
    // By identity; the operators compare values.
    bool Equals(const Int& other) const { return this == &other; }
    std::size_t GetHashCode() const { return std::hash<const Int*>()(this); }

    static Int Add(const Int& left, const Int& right);
    static Int Subtract(const Int& left, const Int& right);
    static Int Multiply(const Int& left, const Int& right);
    // Truncates toward zero; the remainder has the sign of the dividend.
    static Int Divide(const Int& left, const Int& right);
    static Int Remainder(const Int& left, const Int& right);

protected:
    std::string_view Digits() const { return std::string_view(m_Body).substr(IsPositive() ? 0 : 1); }

    std::string m_Body = "0";
};

} // namespace lk::Z_SDKInt
