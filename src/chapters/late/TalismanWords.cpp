/*
 * Counts hits on the two words offered at each level and writes a word once its bar is full. Write
 * serves both TryMove and Skip, and moves on to the next level.
 */
#include "chapters/late/TalismanWords.h"

namespace lk {

TalismanWords::Outcome TalismanWords::TryMove(int word)
{
    if (IsOver())
        return Outcome::Refused;
    const int candidate = word == level ? 0 : word == level + kSecond ? 1 : -1;
    if (candidate < 0) {
        bars[0] = bars[1] = 0;
        return Outcome::Emptied;
    }
    ++bars[candidate];
    // A hit on one word empties the other's bar, so the hits must come in a row.
    bars[1 - candidate] = 0;
    return bars[candidate] >= hitsToWrite.at(level) ? Write(candidate) : Outcome::Counted;
}

TalismanWords::Outcome TalismanWords::Skip(int candidate)
{
    if (IsOver() || (candidate != 0 && candidate != 1))
        return Outcome::Refused;
    bars[candidate] = hitsToWrite.at(level);
    return Write(candidate);
}

TalismanWords::Outcome TalismanWords::Write(int candidate)
{
    const int word = level + candidate * kSecond;
    // One second word is enough to clear isGood for good here.
    if (candidate == 1)
        isGood = false;
    written.push_back(word);
    ++level;
    bars[0] = bars[1] = 0;
    return IsOver() ? Outcome::Finished : Outcome::Written;
}

float TalismanWords::Fill(int candidate) const
{
    // Returns before hitsToWrite is read for a level past the end.
    if (IsOver())
        return 0;
    return static_cast<float>(bars[candidate & 1]) / static_cast<float>(hitsToWrite.at(level));
}

} // namespace lk
