/*
 * Prepares the office in two steps: Init has the poster lock keep its picture key, and Opened
 * starts the dream routine unless it is already saved as played.
 */
#include "chapters/late/office/M4Room1.h"

#include "chapters/late/hisflat/M4MYZPosterLock.h"
#include "chapters/late/office/Dream.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"

namespace lk {

void M4Room1::Describe(Class<M4Room1>& c)
{
    c.Field("m_DreamCG", &M4Room1::m_DreamCG);
    c.Field("m_PosterName", &M4Room1::m_PosterName);
    c.Method("PlayerDreamCG", &M4Room1::PlayerDreamCG);
}

void M4Room1::Init()
{
    MPanelBase::Init();
    M4MYZPosterLock::KeepPictureKey(m_PosterName);
}

void M4Room1::Opened()
{
    MPanelBase::Opened();
    PlayerDreamCG();
}

void M4Room1::PlayerDreamCG()
{
    // dream::Play tests the same flag after its own wait; this test spares starting the routine at
    // all.
    if (!GameDataMgr::IsDo(dream::kPlayed))
        StartRoutine(Dream(), "dream");
}

Routine M4Room1::Dream()
{
    co_await dream::Play(m_DreamCG, "C4_025");
}

} // namespace lk
