#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

class Image;

// One diner at the table of the side-dish game: an arm with chopsticks that reaches for a dish and comes back with a
// bite of it.
class M1404DBHand : public Component {
public:
    static void Describe(Class<M1404DBHand>& c);

    // Shows the bite of that dish in the chopsticks, and no other.
    void SetCuisine(int dish);
    void InitCuisine();
    // Empty chopsticks, held straight, and the arm back where it started.
    void M1404DBHandRest();

    Tween Reach(int dish, Seconds time);
    Tween Back(Seconds time);
    Tween Pinch(Seconds time);

protected:
    void Start() override;

private:
    Ref<Node> m_HeadTrans;
    Ref<Node> m_Chopsticks;
    std::vector<Ref<Image>> m_Cuisine;
    std::vector<Vec2> m_Direction;
    Vec2 m_InitPost{0};
    bool m_IsStarted = false;
};

} // namespace lk
