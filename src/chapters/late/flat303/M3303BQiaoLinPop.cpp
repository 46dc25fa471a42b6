#include "chapters/late/flat303/M3303BQiaoLinPop.h"

#include "data/config/ChapterAbCfgs.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/AnimatorBase.h"
#include "puzzle/locks/BagPopBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "shell/GameMgr.h"
#include "story/hud/Window_Main.h"
#include "ui/curtains/GameTransition.h"

namespace lk {

void M3303BQiaoLinPop::Describe(Class<M3303BQiaoLinPop>& c)
{
    c.Field("m_CGAnim", &M3303BQiaoLinPop::m_CGAnim);
    c.Field("m_HeadAnim", &M3303BQiaoLinPop::m_HeadAnim);
    c.Field("m_EyeImage", &M3303BQiaoLinPop::m_EyeImage);
    c.Field("m_QiaoLin", &M3303BQiaoLinPop::m_QiaoLin);
    c.Field("m_Desk", &M3303BQiaoLinPop::m_Desk);
    c.Method("ShowCG", &M3303BQiaoLinPop::ShowCG);
}

void M3303BQiaoLinPop::Opened()
{
    MPanelBase::Opened();
    // Until the tea is given she sits and waits, and her close-up is where it is given. An ending cut off before the
    // hand-over is played again whole, for none of its words are saved; an opening after the hand-over plays the
    // short one.
    if (GameDataMgr::IsDo(kHandedOver)) {
        m_IsEnding = true;
        StartRoutine(ShortEnding());
    } else if (GameDataMgr::IsDo(kTeaGiven)) {
        ShowCG();
    }
}

void M3303BQiaoLinPop::ShowCG()
{
    // One ending at a time: a second call while one plays would hand over twice.
    if (std::exchange(m_IsEnding, true))
        return;
    StartRoutine(LongEnding());
}

Routine M3303BQiaoLinPop::ShortEnding()
{
    HideUI();
    co_await ChatNoSave("C3_100");
    m_Desk->SetActive(true);
    co_await ChatNoSave("C3_101");
    co_await CloseWithTheFilm();
}

Routine M3303BQiaoLinPop::LongEnding()
{
    HideUI();
    SetCanTouch(false);
    co_await ChatNoSave("C3_028");
    for (const Ref<Image>& eye : m_EyeImage)
        tween::Fade(eye, 0, 500ms);
    co_await 1s;
    co_await ChatNoSave("C3_029");
    m_QiaoLin->Btn_Close();
    co_await ChatNoSave("C3_0291");
    co_await Played(m_HeadAnim);
    co_await ChatNoSave("C3_0293");
    co_await CloseWithTheFilm();
}

Routine M3303BQiaoLinPop::CloseWithTheFilm()
{
    co_await CurtainIn(1s);
    GameTransition::Hide({}, 300ms);
    co_await Await([this](Action ended) { m_CGAnim->PlayAnim(0, ended); });
    HandOver();
}

void M3303BQiaoLinPop::HandOver()
{
    GameDataMgr::SaveDo(kHandedOver);
    SetCanTouch(true);
    if (GameDataMgr::isReview)
        return GameMgr::BackToStart();

    GameDataMgr::SetNowMission(kNextChapter);
    if (kNextChapter > GameDataMgr::ChapterAbCfgs().maxChapter)
        Window_Main::HideWindow();
    else
        ShowUI();
    MissionMgr::StartMission(kNextChapter);
}

} // namespace lk
