/*
 * Counts the player's steps along the footprints and plays the phone call that the coin sets off.
 * Btn_Shadow and Btn_Back both slide the backdrop through MoveBack, handing it what to do once the
 * slide ends, and m_IsStepping refuses a second move meanwhile. GetCoin starts CoinRings, which
 * ends by completing m_CloseCoinFreeGame. ComponentInit uses that item and m_GetCion to tell how
 * far an earlier visit came.
 */
#include "chapters/late/washroom/M3_FindCoinFreeGame.h"

#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "scene/GameRoot.h"
#include "story/dialogue/Window_Chat.h"

namespace lk {
namespace {

constexpr float kStepSlide = -860;
constexpr int kTurnsBackBeforeSheSays = 3;

} // namespace

void M3_FindCoinFreeGame::Describe(Class<M3_FindCoinFreeGame>& c)
{
    c.Field("m_BackTrans", &M3_FindCoinFreeGame::m_BackTrans);
    c.Field("m_ShoeShadow", &M3_FindCoinFreeGame::m_ShoeShadow);
    c.Field("m_ShoeShadowImage", &M3_FindCoinFreeGame::m_ShoeShadowImage);
    c.Field("m_ShoeImage", &M3_FindCoinFreeGame::m_ShoeImage);
    c.Field("m_FootprintParent", &M3_FindCoinFreeGame::m_FootprintParent);
    c.Field("m_MinPosit", &M3_FindCoinFreeGame::m_MinPosit);
    c.Field("m_MaxPosit", &M3_FindCoinFreeGame::m_MaxPosit);
    c.Field("m_MaxStep", &M3_FindCoinFreeGame::m_MaxStep);
    c.Field("m_Step", &M3_FindCoinFreeGame::m_Step);
    c.Field("m_GetCion", &M3_FindCoinFreeGame::m_GetCion);
    c.Field("m_CloseCoinFreeGame", &M3_FindCoinFreeGame::m_CloseCoinFreeGame);
    c.Method("Btn_Shadow", &M3_FindCoinFreeGame::Btn_Shadow);
    c.Method("Btn_Back", &M3_FindCoinFreeGame::Btn_Back);
    c.Method("GetCoin", &M3_FindCoinFreeGame::GetCoin);
}

void M3_FindCoinFreeGame::ComponentInit()
{
    OperationBase::ComponentInit();
    RandomShoePoist();
    if (IsComplete()) {
        m_Step->SetActive(true);
        m_ShoeShadow->SetActive(false);
        m_ShoeShadowImage->SetActive(false);
    }
    // The coin was taken but the call never reached its end, so the call is played again from the
    // start.
    if (m_GetCion->IsComplete() && !m_CloseCoinFreeGame->IsComplete())
        GetCoin();
}

void M3_FindCoinFreeGame::RandomShoePoist()
{
    const Vec2 spot{Random::Range(m_MinPosit.x, m_MaxPosit.x), Random::Range(m_MinPosit.y, m_MaxPosit.y)};
    // The foot changes at each placing. The flag starts false, so the first print is the mirrored
    // one, with an x scale of -1.
    m_IsLeft = !m_IsLeft;
    m_ShoeShadow->SetAnchoredPosition(spot);
    m_ShoeShadow->SetLocalScale(m_IsLeft ? Vec3(-1, 1, 1) : Vec3(1));
    m_ShoeShadowImage->GetNode().SetAnchoredPosition(spot);
    m_FootprintParent->SetAnchoredPosition(Vec2(0));
}

void M3_FindCoinFreeGame::MoveBack(Action then)
{
    m_IsStepping = true;
    PlayEffect("FootStep");
    tween::MoveAnchoredY(m_BackTrans, kStepSlide, 1s).OnComplete({this, [this, then = std::move(then)] {
                                                                      // The backdrop jumps back to 0 once it has slid, so
                                                                      // the same picture serves for the next step.
                                                                      m_BackTrans->SetAnchoredPosition(Vec2(0));
                                                                      m_ShoeImage->SetActive(false);
                                                                      m_IsStepping = false;
                                                                      then();
                                                                  }});
}

void M3_FindCoinFreeGame::Btn_Shadow()
{
    if (m_IsStepping || IsComplete())
        return;
    CloseMindVision();
    // With m_MaxStep at 3, the first two taps make the count 1 and 2 and slide on to a new
    // footprint; the third makes it 3, which shows m_Step and completes the game without a slide.
    if (++m_StepNumber < m_MaxStep) {
        // Placed before the lens opens again, which takes the footprint into the glass from where it lies.
        return MoveBack({this, [this] {
                             RandomShoePoist();
                             ShowMindVision();
                         }});
    }
    m_Step->SetActive(true);
    m_ShoeShadowImage->SetActive(false);
    CompleteTween();
}

void M3_FindCoinFreeGame::Btn_Back()
{
    if (GameRoot::Instance->m_IsMindVision || m_IsStepping)
        return;
    MoveBack({this, [this] {
                  RandomShoePoist();
                  // The steps are lost, but m_TouchCount is not cleared: the third turn back
                  // starts the line, and so does each one after it.
                  m_StepNumber = 0;
                  if (++m_TouchCount >= kTurnsBackBeforeSheSays)
                      Window_Chat::StartChatNoSave("C3_054");
              }});
}

void M3_FindCoinFreeGame::GetCoin()
{
    // The flag stays set, so a second call to GetCoin cannot start another run of CoinRings beside
    // the first.
    if (std::exchange(m_IsRinging, true))
        return;
    // The chapter owns the call, which must reach the closing of the game even if the room goes meanwhile.
    MissionMgr::NowMission->StartRoutine(CoinRings());
}

Routine M3_FindCoinFreeGame::CoinRings()
{
    // The component may be destroyed during the waits below, so self is tested again before its
    // members are used.
    const Ref<M3_FindCoinFreeGame> self = this;
    SetCanTouch(false);
    // Its completion lets touches go again at its end, and nothing may cut into the call: block them once more.
    m_GetCion->OnPointerClick(true, {MissionMgr::NowMission.Get(), [] { SetCanTouch(false); }});
    PlayEffect("Ring");
    co_await 3s;
    // Not awaited: the second ring sounds two seconds into the wait for the talk, five seconds
    // after the first.
    DelayAction(2s, {MissionMgr::NowMission.Get(), [] { PlayEffect("Ring"); }});
    co_await ChatNoSave("C3_010");
    co_await CurtainIn(1s);
    if (self)
        self->SetActive(false);
    co_await CurtainOut(300ms);
    co_await ChatNoSave("C3_011");
    SetCanTouch(true);
    // Completing this item is what keeps ComponentInit from ringing again.
    if (self)
        self->m_CloseCoinFreeGame->OnPointerClick(true);
}

} // namespace lk
