#pragma once

#include "scene/GameBase.h"

namespace lk {

class PanelSwitch;

// A room: one screen of a chapter. Its operation name is the room's name.
class PanelBase : public GameBase {
public:
    static void Describe(Class<PanelBase>& c);

    // In order: BaseInit and Init when it is loaded, Open behind the curtain, Opened before the curtain lifts.
    void BaseInit() override;
    virtual void Init() {}
    virtual void Open();
    virtual void Opened();
    // Also runs once right after Init, so that the room is loaded out of sight.
    virtual void Close();

    bool isDrakOpen = true;
    bool IsOpen = false;

protected:
    void OnDestroy() override;

    void CheckInterstitialAd() const;

    // The arrows that lie on the arrow layer while the room is open.
    std::vector<Ref<PanelSwitch>> m_PanelSwitchList;
};

} // namespace lk
