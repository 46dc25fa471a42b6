#pragma once

#include <functional>
#include <span>
#include <vector>

namespace lk {

// The endless stairs. Every step carries a word of the couplet; a climb goes one, two or three steps up, and the word
// under the player's feet is the next word of the answer. Ten climbs must land on the first ten words of the answer in
// order. One wrong landing is let pass until the end, a second is a fall at once, and ten climbs that are not all
// right, or made before the couplet is up and Granny He's slip is read, end in a fall too.
struct StaircaseClimb {
    static constexpr int kClimbs = 10;
    static constexpr int kAnswerLength = 14;
    static constexpr int kLongestClimb = 3;
    static constexpr int kLeastSteps = 38;

    enum class Outcome { Refused, Climbed, Fell, Reached };

    // Draws from min up to but not including max.
    using Draw = std::function<int(int min, int max)>;

    // The words on the steps from the bottom, for an answer of distinct word numbers below `words`. Climbing exactly
    // the length of each block lands on every answer word in turn; a filler never repeats one of the words put down
    // shortly before it.
    static std::vector<int> BuildSteps(std::span<const int> answer, int words, const Draw& draw);

    std::vector<int> answer;
    std::vector<int> steps;

    int climbed = 0;  // steps, since the start of this attempt
    int climbs = 0;   // finished climbs
    int mistakes = 0; // wrong landings
    std::vector<int> landed;
    bool isOver = false;

    // `isReady` says whether the couplet is up and the slip read, which only the last climb asks.
    Outcome TryMove(int stepsUp, bool isReady);

    // Back to the bottom, for a new attempt on the same stairs.
    void Restart();

    // The word on the step `above` steps over the player's feet; none past the top.
    int WordAbove(int above) const;
};

} // namespace lk
