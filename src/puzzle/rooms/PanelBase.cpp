/*
 * Switches a room on and off together with its arrows. BaseInit collects the arrows flagged
 * m_IsArrowLayer, Opened calls SetParent on them and Close calls InitParent, so BaseInit has to
 * run before either can reach them. Opened also decides whether an ad is due.
 */
#include "puzzle/rooms/PanelBase.h"

#include "core/Tools.h"
#include "data/remote/AdsRemoteConfig.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelSwitch.h"
#include "services/ads/AdsMgr.h"
#include "shell/GameMgr.h"

namespace lk {

void PanelBase::Describe(Class<PanelBase>& c)
{
    c.Field("isDrakOpen", &PanelBase::isDrakOpen);
}

void PanelBase::BaseInit()
{
    // Emptied first, so that a repeated BaseInit does not list an arrow twice.
    m_PanelSwitchList.clear();
    for (const Ref<PanelSwitch>& arrow : GetNode().GetComponentsInChildren<PanelSwitch>(Search::IncludeInactive)) {
        arrow->Init();
        if (arrow->m_IsArrowLayer)
            m_PanelSwitchList.push_back(arrow);
    }
}

void PanelBase::Open()
{
    IsOpen = true;
    SetActive(true);
}

void PanelBase::Opened()
{
    for (const Ref<PanelSwitch>& arrow : m_PanelSwitchList)
        arrow->SetParent();
    CheckInterstitialAd();
}

void PanelBase::Close()
{
    IsOpen = false;
    SetActive(false);
    for (const Ref<PanelSwitch>& arrow : m_PanelSwitchList)
        arrow->InitParent();
}

void PanelBase::OnDestroy()
{
    // A room that ends its chapter while it is opening is never closed.
    for (const Ref<PanelSwitch>& arrow : m_PanelSwitchList) {
        // An arrow still under the room goes with it, so only one that sits elsewhere is destroyed
        // here; one already gone is skipped.
        if (arrow && !arrow->GetNode().IsUnder(this))
            arrow->GetNode().Destroy();
    }
}

void PanelBase::CheckInterstitialAd() const
{
    if (!GameMgr::IsPay())
        return;
    const bool isDue = Tools::GetServerTime() - AdsMgr::lastShowAdTime >= AdsRemoteConfig::Wait_IntAd_time;
    // Either the elapsed wait or openIntAd is enough, but the chapter's default room is spared in
    // both cases. With a wait of 600, an ad shown at 1000 makes the next due from 1600 on.
    if (!(isDue || AdsMgr::openIntAd) || m_OperationName == MissionMgr::NowMission->defaulPanelName)
        return;

    if (!AdsRemoteConfig::Wait10mis_IntAd_switch)
        LogInfo("Interstitials between rooms are switched off");
    else if (AdsMgr::IsInterAdOk())
        AdsMgr::ShowInterstitialAd([] {});
}

} // namespace lk
