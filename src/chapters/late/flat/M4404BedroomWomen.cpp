/*
 * Runs two scripted scenes of the bedroom, one from the mirror and one from the window. Both hide
 * the interface, block touches, build an animation under the curtain, wait for it to play and then
 * hide it. The mirror scene goes on to open m_M4404BBoxLock and waits for that box's done flag,
 * which also decides what Btn_Mirror does afterwards. Close destroys both animations and clears
 * the mirror's playing flag.
 */
#include "chapters/late/flat/M4404BedroomWomen.h"

#include "chapters/late/bedrooms/M4404BBoxLock.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "scene/TouchBlock.h"
#include "story/dialogue/Window_Chat.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

constexpr Seconds kCurtain = 300ms;
constexpr const char* kBox = "M4404BBoxLock";
constexpr const char* kSilver = "M4404BAuctionSilverCoin";
// Her words over the mirror's scene, owed from when they are begun until read.
constexpr const char* kMirrorWords = "C4_091";

} // namespace

void M4404BedroomWomen::Describe(Class<M4404BedroomWomen>& c)
{
    c.Field("m_MirroPop", &M4404BedroomWomen::m_MirroPop);
    c.Field("m_M4404BBoxLock", &M4404BedroomWomen::m_M4404BBoxLock);
    c.Method("Btn_Mirror", &M4404BedroomWomen::Btn_Mirror);
    c.Method("Btn_LookWindow", &M4404BedroomWomen::Btn_LookWindow);
}

void M4404BedroomWomen::Opened()
{
    MPanelBase::Opened();
    if (!GameDataMgr::IsDo(kBox) && Window_Chat::IsOwedChat(kMirrorWords))
        Btn_Mirror();
}

void M4404BedroomWomen::Close()
{
    MPanelBase::Close();
    if (m_MirroAnim)
        m_MirroAnim->GetNode().Destroy();
    m_MirroAnim = {};
    // Without this, Btn_Mirror would refuse to start the scene again after a close in mid-scene.
    m_IsMirrorPlaying = false;
    if (m_LookWindowAnim)
        m_LookWindowAnim->GetNode().Destroy();
    m_LookWindowAnim = {};
}

void M4404BedroomWomen::Btn_Mirror()
{
    if (GameDataMgr::IsDo(kBox)) {
        ShowTop("T4_7_7");
        return;
    }
    // A second tap during the scene must not start another run, which would destroy the animation
    // being played.
    if (m_IsMirrorPlaying)
        return;
    m_IsMirrorPlaying = true;
    StartRoutine(MirrorScene(), "mirror");
}

// The grey stays on after the scene: only the notebook's flashback lifts it.
Routine M4404BedroomWomen::MirrorScene()
{
    HiddenUI hidden;
    TouchBlock game(TouchBlock::Layer::Game);
    co_await CurtainIn(kCurtain);
    if (m_MirroAnim)
        m_MirroAnim->GetNode().Destroy();
    m_MirroAnim = co_await CrateAnim(kSilver, kSilver);
    if (m_MirroPop)
        m_MirroPop->Btn_Close();
    GameTransition::Hide({}, kCurtain);
    co_await Played(m_MirroAnim);
    co_await CurtainIn(kCurtain);
    if (m_MirroAnim)
        m_MirroAnim->GetNode().SetActive(false);
    GameTransition::Hide({}, kCurtain);
    co_await ChatNoSave(kMirrorWords);
    SetGray(true);
    GameDataMgr::SaveDo("C4_088");
    // Game touches come back before the box opens, while the interface stays hidden until the box
    // is done.
    game.Release();
    m_M4404BBoxLock->Btn_Open();
    m_M4404BBoxLock->PlayAnim();
    // The interface comes back once the box has given up the notebook.
    while (!GameDataMgr::IsDo(kBox))
        co_await 0s;
    m_IsMirrorPlaying = false;
    hidden.Release();
}

void M4404BedroomWomen::Btn_LookWindow()
{
    StartRoutine(ShadowVision(), "window");
}

Routine M4404BedroomWomen::ShadowVision()
{
    HiddenUI hidden;
    TouchBlock block(TouchBlock::Layer::Interface);
    TouchBlock game(TouchBlock::Layer::Game);
    co_await CurtainIn(kCurtain);
    if (m_LookWindowAnim)
        m_LookWindowAnim->GetNode().Destroy();
    m_LookWindowAnim = co_await CrateAnim("M4404BShadowVision", "M4404BShadowVision");
    SetGray(true);
    GameTransition::Hide({}, kCurtain);
    co_await Played(m_LookWindowAnim);
    co_await CurtainIn(kCurtain);
    if (m_LookWindowAnim)
        m_LookWindowAnim->GetNode().SetActive(false);
    // Unlike the mirror's scene, this one gives the colour back, and does so before the curtain
    // lifts.
    SetGray(false);
    // Awaited, so the interface and the touches return only after the curtain is gone.
    co_await CurtainOut(kCurtain);
    hidden.Release();
    block.Release();
    game.Release();
    StartChat("C4_100");
}

} // namespace lk
