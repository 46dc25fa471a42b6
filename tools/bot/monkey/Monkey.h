#pragma once

#include "bot/monkey/Watchdog.h"

#include <random>
#include <set>

namespace lk {

// A player with no idea and no patience: it taps, drags and types on whatever is there, whenever it likes, and
// prefers what it has touched least. Chance alone opens few locks, so now and then it plays properly for a moment
// and breaks off in the middle of whatever that sets going. It never confirms deleting saves.
//
// Each input is written to the game's log. Input that stays blocked throws Stuck.
class Monkey : public Object {
public:
    // The monkey's chance is its own, so that it does not disturb the game's.
    Monkey(Player& player, std::uint64_t seed);

    void Play(int inputs);
    // It prefers what lies under the node, never plays properly, and never leaves the chapter.
    void DwellOn(Ref<Node> node) { m_Favourite = node; }

    // How far it got around, in one line.
    std::string Summary() const;

private:
    struct Aim {
        Vec2 point;
        std::string name;
    };

    void MakeInput();
    void Dawdle();
    void PlayProperly();
    void SolveOpenLock();
    void Minimise();
    void TypeSomething();
    void Drag(const Aim& aim);

    Aim TakeAim();
    std::optional<Vec2> SpotOn(Ref<Node> node);
    bool IsForbidden(Vec2 point) const;
    double Appeal(const Node& node) const;
    void OnFrame();

    bool Chance(double probability);
    float Between(float min, float max);
    Vec2 PointIn(const Rect& area);
    template <class Range>
    const auto& OneOf(const Range& choices);

    Player& m_Player;
    Watchdog m_Watchdog;
    std::mt19937_64 m_Random;
    std::optional<Ref<Node>> m_Favourite;
    // When the moment of proper play ends.
    std::optional<Clock::Elapsed> m_LosesInterestAt;

    // By the node's path.
    std::map<std::string, int> m_Touches;
    std::set<std::string> m_Views;
    std::map<Walker::Moment, int> m_InputsByMoment;
    int m_Inputs = 0;
};

} // namespace lk
