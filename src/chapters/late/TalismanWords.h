#pragma once

#include <vector>

namespace lk {

// The finale's five words. In each level two candidates fly among distractors: tapping the same candidate again and
// again fills its bar, and a full bar writes it. A tap on the other candidate empties the first bar, and a distractor
// empties both. Writing the second candidate in any level spoils the talisman for good.
struct TalismanWords {
    static constexpr int kLevels = 5;
    // Words 0 to 4 are the first candidates of levels 0 to 4, 5 to 9 the second, and 10 on are distractors.
    static constexpr int kSecond = kLevels;

    enum class Outcome { Refused, Counted, Emptied, Written, Finished };

    std::vector<int> hitsToWrite = std::vector<int>(kLevels, 5);

    int level = 0;
    int bars[2] = {0, 0};
    bool isGood = true;
    std::vector<int> written;

    // A tapped word arrives at its bar, or a distractor fades.
    Outcome TryMove(int word);
    // A paid skip fills the bar of candidate 0 or 1 at once.
    Outcome Skip(int candidate);

    bool IsOver() const { return level >= kLevels; }
    // How full bar 0 or 1 is, from 0 to 1.
    float Fill(int candidate) const;

private:
    Outcome Write(int candidate);
};

} // namespace lk
