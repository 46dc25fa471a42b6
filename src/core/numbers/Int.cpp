#include "core/numbers/Int.h"

#include "core/extensions/TextExtensions.h"
#include "core/numbers/Float.h"

#include <stdexcept>

namespace lk::Z_SDKInt {

namespace {

// The functions here work on magnitudes: digits without a sign or leading zeros.

bool IsLess(std::string_view a, std::string_view b)
{
    return std::pair(a.size(), a) < std::pair(b.size(), b);
}

int DigitFromRight(std::string_view digits, std::size_t place)
{
    const int digit = place < digits.size() ? digits[digits.size() - 1 - place] - '0' : 0;
    if (digit < 0 || digit > 9)
        throw std::invalid_argument(fmt::format("{} is not a decimal number", digits));
    return digit;
}

// a + factor * b, which must not be negative.
std::string AddMultiple(std::string_view a, int factor, std::string_view b)
{
    std::string sum;
    int carry = 0;
    for (std::size_t place = 0; place <= std::max(a.size(), b.size()); ++place) {
        const int column = DigitFromRight(a, place) + factor * DigitFromRight(b, place) + carry;
        const int digit = (column % 10 + 10) % 10;
        carry = (column - digit) / 10;
        sum += static_cast<char>('0' + digit);
    }
    return Int::Trim(std::string(sum.rbegin(), sum.rend()));
}

Int Signed(bool positive, std::string_view digits)
{
    return std::string(positive ? "" : "-").append(digits);
}

} // namespace

const Int Int::Zero;

std::string Int::Trim(std::string_view text)
{
    text = lk::Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    const std::size_t first = text.find_first_not_of('0', negative ? 1 : 0);
    return first == std::string_view::npos ? "0" : std::string(negative ? "-" : "").append(text.substr(first));
}

Float Int::ToFloat() const
{
    return m_Body;
}

int Int::CompareTo(const Int& other) const
{
    const Float difference = Float::Subtract(ToFloat(), other.ToFloat());
    return difference.Body() == "0" ? 0 : difference.IsPositive() ? 1 : -1;
}

Int Int::Add(const Int& left, const Int& right)
{
    if (IsLess(left.Digits(), right.Digits()))
        return Add(right, left);
    const int factor = left.IsPositive() == right.IsPositive() ? 1 : -1;
    return Signed(left.IsPositive(), AddMultiple(left.Digits(), factor, right.Digits()));
}

Int Int::Subtract(const Int& left, const Int& right)
{
    return Add(left, Signed(!right.IsPositive(), right.Digits()));
}

Int Int::Multiply(const Int& left, const Int& right)
{
    std::string product;
    for (std::size_t place = right.Digits().size(); place-- > 0;)
        product = AddMultiple(product + '0', DigitFromRight(right.Digits(), place), left.Digits());
    return Signed(left.IsPositive() == right.IsPositive(), product);
}

Int Int::Divide(const Int& left, const Int& right)
{
    if (right.Digits() == "0")
        throw std::domain_error("除零错误！");
    std::string quotient;
    std::string remainder;
    for (char digit : left.Digits()) {
        quotient += '0';
        for (remainder = AddMultiple(remainder + digit, 0, right.Digits()); !IsLess(remainder, right.Digits());
             ++quotient.back())
            remainder = AddMultiple(remainder, -1, right.Digits());
    }
    return Signed(left.IsPositive() == right.IsPositive(), quotient);
}

Int Int::Remainder(const Int& left, const Int& right)
{
    return Subtract(left, Multiply(Divide(left, right), right));
}

} // namespace lk::Z_SDKInt
