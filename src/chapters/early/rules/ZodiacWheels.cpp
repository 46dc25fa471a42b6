/*
 * Builds a four-sign key from a sector and a table of sign groups, steps single wheels forward,
 * and compares wheels with key two by two.
 */
#include "chapters/early/rules/ZodiacWheels.h"

#include <algorithm>

namespace lk {
namespace {

std::vector<int> FriendsOf(int sign, const std::vector<std::vector<int>>& groups)
{
    // The loop runs on after a match, so a later group replaces an earlier one. With no groups at
    // all the pointer stays null and the result is empty.
    const std::vector<int>* group = groups.empty() ? nullptr : &groups.front();
    for (const std::vector<int>& candidate : groups)
        if (std::ranges::find(candidate, sign) != candidate.end())
            group = &candidate;
    std::vector<int> friends;
    if (group)
        std::ranges::copy_if(*group, std::back_inserter(friends), [sign](int other) { return other != sign; });
    return friends;
}

bool PairHolds(int a, int b, int first, int second)
{
    return (a == first && b == second) || (a == second && b == first);
}

} // namespace

std::vector<int> ZodiacWheels::KeyFor(int sector, const std::vector<std::vector<int>>& groups, int signs)
{
    // With 12 signs, sector 3 faces 9, and sector 9 faces 3.
    const int half = signs / 2;
    const int across = sector < half ? sector + half : sector - half;
    std::vector<int> key = FriendsOf(sector, groups);
    std::ranges::copy(FriendsOf(across, groups), std::back_inserter(key));
    return key;
}

Outcome ZodiacWheels::TryMove(int wheel)
{
    if (wheel < 0 || wheel >= std::ssize(wheels))
        return Outcome::Refused;
    wheels[wheel] = (wheels[wheel] + 1) % signs;
    return Outcome::Moved;
}

bool ZodiacWheels::IsSolved() const
{
    // The sizes are checked first because the indexing after them is not. Two groups of three
    // signs give the four entries needed.
    return key.size() == 4 && wheels.size() == 4 && PairHolds(wheels[0], wheels[1], key[0], key[1])
           && PairHolds(wheels[2], wheels[3], key[2], key[3]);
}

} // namespace lk
