/*
 * Builds the row of words on the stairs and judges the climbs over it. BuildSteps lays each answer
 * word on top of a block of one to three steps, and TryMove compares the word landed on with the
 * answer word for that climb. Once isOver is set, TryMove refuses until Restart clears the
 * attempt.
 */
#include "chapters/late/StaircaseClimb.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace lk {
namespace {

// How many recent words a filler keeps clear of, while the answer is laid and after it.
constexpr std::size_t kRecentWhileLaying = 9;
constexpr std::size_t kRecentAfter = 8;

void Forget(std::deque<int>& recent, std::size_t keep)
{
    while (recent.size() > keep)
        recent.pop_front();
}

// The words not among the recent ones, in a random order.
std::vector<int> Others(const std::deque<int>& recent, int words, const StaircaseClimb::Draw& draw)
{
    std::vector<int> others;
    for (int word = 0; word < words; ++word)
        if (std::ranges::find(recent, word) == recent.end())
            others.push_back(word);
    // Each round swaps with an index from 0 to i, since draw leaves out its upper bound.
    for (int i = static_cast<int>(others.size()) - 1; i > 0; --i)
        std::swap(others[i], others[draw(0, i + 1)]);
    return others;
}

} // namespace

std::vector<int> StaircaseClimb::BuildSteps(std::span<const int> answer, int words, const Draw& draw)
{
    // With fewer words than the recent ones that a filler avoids, a filler could find no word at all.
    if (words < static_cast<int>(kRecentWhileLaying) + kLongestClimb)
        throw std::invalid_argument("The stairs need more words");

    std::deque<int> recent;
    std::vector<int> steps;
    for (const int word : answer) {
        // Keeping eight leaves room for the answer word, so at most nine words are barred. With
        // the minimum of twelve, three remain for the two fillers a block may need.
        Forget(recent, kRecentWhileLaying - 1);
        recent.push_back(word);
        const std::vector<int> others = Others(recent, words, draw);
        const int length = draw(1, kLongestClimb + 1);
        // The fillers lie below the answer word: length 3 with fillers 5 and 2 and word 7 gives 5,
        // 2, 7. Length 1 has no filler.
        std::vector<int> block(others.begin(), others.begin() + (length - 1));
        block.push_back(word);
        for (int i = length - 2; i >= 0; --i)
            recent.push_back(block[i]);
        steps.insert(steps.end(), block.begin(), block.end());
    }
    // Fourteen blocks of one step leave 24 to add here; fourteen of three make 42 and need none.
    while (steps.size() < kLeastSteps) {
        Forget(recent, kRecentAfter);
        const std::vector<int> others = Others(recent, words, draw);
        recent.push_back(others.front());
        steps.push_back(others.front());
    }
    return steps;
}

StaircaseClimb::Outcome StaircaseClimb::TryMove(int stepsUp, bool isReady)
{
    // A refused climb changes nothing, so the player may try another length.
    if (isOver || stepsUp < 1 || stepsUp > kLongestClimb || climbed + stepsUp > static_cast<int>(steps.size())
        || climbs >= static_cast<int>(answer.size()))
        return Outcome::Refused;

    climbed += stepsUp;
    const int word = steps[climbed - 1];
    if (word != answer[climbs])
        ++mistakes;
    landed.push_back(word);
    ++climbs;

    // A single mistake passes until the tenth climb, where it has the same result as not being
    // ready.
    if (mistakes >= 2 || (climbs == kClimbs && (mistakes > 0 || !isReady))) {
        isOver = true;
        return Outcome::Fell;
    }
    if (climbs < kClimbs)
        return Outcome::Climbed;
    isOver = true;
    return Outcome::Reached;
}

void StaircaseClimb::Restart()
{
    // The answer and the steps stay as they are.
    climbed = climbs = mistakes = 0;
    landed.clear();
    isOver = false;
}

int StaircaseClimb::WordAbove(int above) const
{
    // 1 is the next step up and 0 the one underfoot, which at the bottom gives -1.
    const int step = climbed + above - 1;
    return step >= 0 && step < static_cast<int>(steps.size()) ? steps[step] : -1;
}

} // namespace lk
