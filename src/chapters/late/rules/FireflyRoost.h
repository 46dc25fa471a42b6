#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace lk {

// A firefly on the cracks of a wall. Blinds cover cracks, `mostBlinds` of them at most. A blow lifts it onto one open
// crack, from which it flies to another; when there is no other open crack to land on, it flies off into the jar.
// After `mostBlows` blows in which it found somewhere to land, the blinds come down and it starts again.
struct FireflyRoost {
    static constexpr int kOpen = 0;
    static constexpr int kCovered = 2;

    enum class Cover { Covered, Uncovered, NoBlindLeft, NotACrack };
    enum class Blow { NoBlind, Landed, OutOfBlows, FlewOff };
    struct Flight {
        Blow outcome = Blow::NoBlind;
        int from = 0;
        std::optional<int> to;
    };

    // By crack: kOpen, kCovered, or anything else for a crack that it never uses.
    std::vector<int> cracks;
    // The same with no blinds.
    std::vector<int> bare;
    int blinds = 0;
    int mostBlinds = 5;
    int blows = 0;
    int mostBlows = 3;

    static FireflyRoost Start(std::vector<int> bare, int mostBlinds = 5, int mostBlows = 3);

    Cover TryCover(int crack);
    // `draw(n)` gives a number from 0 up to n.
    Flight TryBlow(const std::function<int(int)>& draw);
    void StartOver();
    int OpenCracks() const;

    // Whether the blinds can leave it so few cracks that one blow sends it into the jar.
    static bool CanBeWon(const std::vector<int>& bare, int mostBlinds = 5);
};

} // namespace lk
