/*
 * Shows either the price or the ad mark beside the film, by the payment mode, and passes a skip on
 * to the open room. Pausing, paying and moving on are left to M2Passage4A.
 */
#include "chapters/early/fourthfloor/QuadrangleGame.h"

#include "chapters/early/fourthfloor/M2Passage4A.h"
#include "puzzle/anim/VideoPlayer.h"
#include "puzzle/rooms/PanelMgr.h"
#include "shell/GameMgr.h"

namespace lk {

void QuadrangleGame::Describe(Class<QuadrangleGame>& c)
{
    c.Field("m_GlodCount", &QuadrangleGame::m_GlodCount);
    c.Field("m_AdIcon", &QuadrangleGame::m_AdIcon);
    c.Field("m_VideoPlayer", &QuadrangleGame::m_VideoPlayer);
    c.Method("SkipGame", &QuadrangleGame::SkipGame);
}

void QuadrangleGame::Start()
{
    if (m_AdIcon)
        m_AdIcon->SetActive(!GameMgr::IsPay());
    if (m_GlodCount)
        m_GlodCount->SetActive(GameMgr::IsPay());
}

void QuadrangleGame::SkipGame()
{
    // With no panel open, or a different room, the tap does nothing.
    if (PanelMgr::openedPanelBase)
        if (const Ref<M2Passage4A> room = PanelMgr::openedPanelBase->GetComponent<M2Passage4A>())
            room->SkipGame();
}

} // namespace lk
