/*
 * Plays a scripted scene when the passage opens for the first time and otherwise goes straight to
 * the state after it, with the door transparent and m_M2Passage4B inactive. The kSeen flag chooses
 * between the two. It is saved as the last step of the routine, so a scene cut short starts over
 * at the next opening.
 */
#include "chapters/late/passage/M3Passage3_1.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

constexpr const char* kSeen = "M3Passage3_1CG";
constexpr Seconds kBlink = 300ms;

} // namespace

void M3Passage3_1::Describe(Class<M3Passage3_1>& c)
{
    c.Field("m_M2Passage4B", &M3Passage3_1::m_M2Passage4B);
    c.Field("m_CGAnimal", &M3Passage3_1::m_CGAnimal);
    c.Field("m_DoorImage", &M3Passage3_1::m_DoorImage);
}

void M3Passage3_1::Opened()
{
    MPanelBase::Opened();
    if (GameDataMgr::IsDo(kSeen)) {
        m_DoorImage->SetAlpha(0);
        m_M2Passage4B->SetActive(false);
        return;
    }
    StartRoutine(FirstVisit());
}

Routine M3Passage3_1::FirstVisit()
{
    HideUI();
    m_M2Passage4B->SetActive(true);
    SetCanTouch(false);
    co_await ChatNoSave("C3_016");
    co_await Played(m_CGAnimal);
    co_await CurtainIn(kBlink);
    GameTransition::Hide({}, kBlink);
    co_await ChatNoSave("C3_0161");
    co_await CurtainIn(kBlink);
    GameTransition::Hide({}, kBlink);
    m_M2Passage4B->SetActive(false);
    co_await ChatNoSave("C3_017");

    PlayEffect("Dooropen");
    // The tween is not awaited, so the chat below starts while the door is still narrowing to zero
    // width.
    tween::Scale(m_DoorImage, Vec3(0, 1, 1), 3s);
    co_await 0s;
    co_await ChatNoSave("C3_073");
    SetCanTouch(true);
    ShowUI();
    GameDataMgr::SaveDo(kSeen);
}

} // namespace lk
