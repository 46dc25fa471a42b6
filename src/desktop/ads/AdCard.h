#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
class Text;

// Takes the place of an ad: a modal card that counts down and then leaves, unless the player closes it first.
class AdCard : public Component {
public:
    static void Describe(Class<AdCard>& c);

    // `closed` is told whether the card was watched to its end.
    static Ref<AdCard> Open(Seconds length, bool rewarded, Callback<bool> closed);

private:
    void Update() override;
    void ShowTimeLeft();
    void Btn_Close();

    Ref<Text> m_Countdown;
    Ref<Image> m_Ring;
    Ref<Node> m_RewardNote;

    Seconds m_Length{};
    Clock::Elapsed m_Started{};
    Seconds m_Left{};
    Callback<bool> m_Closed;
};

} // namespace lk
