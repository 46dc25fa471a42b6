#include "core/numbers/Float.h"

#include "core/extensions/TextExtensions.h"

#include <array>
#include <charconv>

namespace lk::Z_SDKInt {

namespace {

Float PlacePoint(const Int& scaled, int places)
{
    std::string digits = fmt::format("{:0>{}}", scaled.Absolute().Body(), places + 1);
    digits.insert(digits.size() - places, ".");
    return (scaled.IsPositive() ? "" : "-") + digits;
}

int CommonPlaces(const Float& left, const Float& right)
{
    return std::max(left.FloatPartLength(), right.FloatPartLength());
}

} // namespace

Float::Float(float value)
{
    std::array<char, 64> text;
    m_Body = Trim({text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr});
}

std::string Float::Trim(std::string_view text)
{
    text = lk::Trim(text);
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string_view fraction = text.substr(point);
    fraction = fraction.substr(0, fraction.find_last_not_of(".0") + 1);

    std::string whole = Int::Trim(text.substr(0, point));
    if (whole == "0" && !fraction.empty()) {
        // Zero has lost its sign, and ".5" keeps its form.
        const bool hasDigit = text.find('0') < point;
        whole = std::string(text.starts_with('-') ? "-" : "") + (hasDigit ? "0" : "");
    }
    return whole.append(fraction);
}

std::string Float::BodyNoDotNoSignal() const
{
    return Scaled(FloatPartLength()).Absolute().Body();
}

std::int64_t Float::DotIndex() const
{
    return std::ssize(BodyNoDotNoSignal()) - FloatPartLength();
}

std::string Float::IntPart() const
{
    return ToInt().Absolute().Body();
}

std::string Float::FloatPart() const
{
    return FloatPartLength() == 0 ? "0" : ExtendMethods::SplitLast(m_Body, '.');
}

int Float::FloatPartLength() const
{
    const std::size_t point = m_Body.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(m_Body.size() - point - 1);
}

Int Float::ToInt() const
{
    return ExtendMethods::SubString(m_Body, '.');
}

Float Float::Add(const Float& left, const Float& right)
{
    const int places = CommonPlaces(left, right);
    return PlacePoint(Int::Add(left.Scaled(places), right.Scaled(places)), places);
}

Float Float::Subtract(const Float& left, const Float& right)
{
    return Add(left, Multiply(right, -1));
}

Float Float::Multiply(const Float& left, const Float& right)
{
    const int places = CommonPlaces(left, right);
    return PlacePoint(Int::Multiply(left.Scaled(places), right.Scaled(places)), 2 * places);
}

Float Float::Divide(const Float& left, const Float& right)
{
    const int places = CommonPlaces(left, right);
    return PlacePoint(Int::Divide(left.Scaled(places + DividResaultPrecision), right.Scaled(places)),
                      DividResaultPrecision);
}

Int Float::Scaled(int places) const
{
    std::string digits = m_Body;
    std::erase(digits, '.');
    return digits.append(places - FloatPartLength(), '0');
}

} // namespace lk::Z_SDKInt
