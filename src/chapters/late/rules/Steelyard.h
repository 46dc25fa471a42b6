#pragma once

namespace lk {

// A steelyard: the counterweight slides from notch to notch along the beam, and hung from the second rope the beam
// reads ten more. The beam tips towards the heavier side and lies level when the pan weighs what it reads.
struct Steelyard {
    static constexpr int kSecondRope = 10;
    static constexpr float kTilt = 15.0f;

    enum class Slide { Down, Up, UpAndRound };
    enum class Outcome { Moved, AtTheEnd };

    int notch = 0;
    int notches = 1;
    bool onSecondRope = false;
    int inPan = 0;

    int Reading() const { return notch + (onSecondRope ? kSecondRope : 0); }
    bool IsLevel() const { return inPan == Reading(); }

    // Degrees of the beam: down at the pan's end when the pan is heavier.
    float Tilt() const
    {
        if (inPan == Reading())
            return 0;
        return inPan > Reading() ? -kTilt : kTilt;
    }

    Outcome TrySlide(Slide slide)
    {
        switch (slide) {
        case Slide::Down:
            if (notch == 0)
                return Outcome::AtTheEnd;
            --notch;
            return Outcome::Moved;
        case Slide::Up:
            if (notch >= notches - 1)
                return Outcome::AtTheEnd;
            ++notch;
            return Outcome::Moved;
        case Slide::UpAndRound:
            notch = notches > 0 ? (notch + 1) % notches : 0;
            return Outcome::Moved;
        }
        return Outcome::AtTheEnd;
    }
};

} // namespace lk
