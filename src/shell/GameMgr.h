#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Lives from the end of start-up on: opens the first screen, keeps the title scene, leads back to the title
// and guards what is paid for with an ad.
class GameMgr : public Component {
public:
    static inline Ref<GameMgr> Instance;

    void ShowWindowStart();
    // The title scene, once it has loaded.
    static void ShowStartHome(bool show);
    // The action runs once the title is up, while the curtain is still lifting.
    static void BackToStart(Action action = {});

    // Whether costs are paid with gold.
    static bool IsPay();
    // Runs the action only after a rewarded ad has paid out; `unpaid` runs when an ad that played was closed before
    // its reward, or its reward was refused (after the not-ready notice).
    static void ShowRewardAd(int rewardAdType, Action action, Action unpaid = {});

    // The two loading steps of start-up.
    static Routine LoadConfigData();
    static Routine LoadUserData();

    Ref<Node> m_StartHome;

private:
    void Awake() override { Instance = this; }

    void LoadStartHome(Action loaded);
    void CheckNewConfig();
};

} // namespace lk
