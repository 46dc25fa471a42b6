#pragma once

#include "core/numbers/Int.h"

namespace lk::Z_SDKInt {

// A signed decimal fraction. Sums and products are exact; quotients are cut after 50 places.
class Float : public Int {
public:
    static constexpr int DividResaultPrecision = 50;

    Float() = default;
    Float(std::integral auto value)
        : Int(value)
    {
    }
    Float(float value);
    Float(const Text auto& text) { m_Body = Trim(text); }

    // As Int::Trim, and without zeros at the end of the fraction.
    static std::string Trim(std::string_view text);
    void Trim() override { m_Body = Trim(m_Body); }

    // The significant digits, and how many of them stand before the point: "5" and -1 for 0.05.
    std::string BodyNoDotNoSignal() const;
    std::int64_t DotIndex() const;

    // The digits before and after the point; "0" for none.
    std::string IntPart() const;
    std::string FloatPart() const;
    int IntPartLength() const { return static_cast<int>(IntPart().size()); }
    int FloatPartLength() const;

    Float Absolute() const { return Digits(); }
    // Truncates toward zero.
    Int ToInt() const;

    static Float Add(const Float& left, const Float& right);
    static Float Subtract(const Float& left, const Float& right);
    static Float Multiply(const Float& left, const Float& right);
    static Float Divide(const Float& left, const Float& right);

private:
    // The value times ten to the given power, which must make it whole.
    Int Scaled(int places) const;
};

} // namespace lk::Z_SDKInt
