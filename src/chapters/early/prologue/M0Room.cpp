/*
 * Runs the prologue's room through coroutines. Opening the room either points at the phone, while
 * its thread is incomplete, or uncovers the room and starts the guide. Each video button starts a
 * routine that dives into the computer through OpenFile, brings up the film as the curtain lifts,
 * waits for a chat and then puts the room back; the second goes on to the next chapter. OpenFile
 * hides the UI and blocks touch, ShowVideo gives touch back, and ShowUI is left to the end of each
 * video's routine.
 */
#include "chapters/early/prologue/M0Room.h"

#include "chapters/early/LockPhone.h"
#include "chapters/early/prologue/M0RComputer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/VideoPlayer.h"
#include "puzzle/operations/OperationItem.h"
#include "scene/GameRoot.h"
#include "story/guide/GuideMgr.h"
#include "ui/curtains/UITransition.h"

namespace lk {
namespace {

constexpr const char* kThread = "P0_000";
constexpr const char* kGuideStarted = "StartGuide";

constexpr float kFileZoom = 3;
constexpr Seconds kMoveTime = 1s;
constexpr Seconds kCurtainIn = 1s;
constexpr Seconds kCurtainOut = 500ms;

// The films of the videos template: the first video, and the second in its two parts.
constexpr const char* kArrival = "Arrival";
constexpr const char* kAtTheDoor = "AtTheDoor";
constexpr const char* kDoorOpens = "DoorOpens";

} // namespace

void M0Room::Describe(Class<M0Room>& c)
{
    c.Field("m_Video", &M0Room::m_Video);
    c.Field("m_TimeText", &M0Room::m_TimeText);
    c.Field("m_TimeSprite", &M0Room::m_TimeSprite);
    c.Field("m_Computer", &M0Room::m_Computer);
    c.Field("m_ShieldTouch", &M0Room::m_ShieldTouch);
    c.Field("m_PlayVideo", &M0Room::m_PlayVideo);

    c.Method("StartGuide", &M0Room::StartGuide);
    c.Method("BgiGuide", &M0Room::BgiGuide);
    c.Method("Btn_Video1", &M0Room::Btn_Video1);
    c.Method("Btn_Video2", &M0Room::Btn_Video2);
    c.Method("NextMission", &M0Room::NextMission);
}

void M0Room::Opened()
{
    MPanelBase::Opened();
    if (!GameDataMgr::IsPhoneComplete(kThread)) {
        StartRoutine(PointAtPhone());
        return;
    }
    BgiGuide();
    GuideMgr::Instance->StartGuide();
}

Routine M0Room::PointAtPhone()
{
    // A thread added on an earlier opening is not added again, and the phone is then pointed at
    // without the one-second wait.
    if (!GameDataMgr::_PhoneUserData->IsContainsPhoneTitle(kThread)) {
        SetCanUITouch(false);
        AddPhoneTitle(kThread);
        GameDataMgr::SetPhoneType(PhoneType::ChatList);
        co_await 1s;
    }
    SetCanUITouch(true);
    GuideMgr::Instance->LookPhone();
}

void M0Room::StartGuide()
{
    // The saved flag lets this method start the guide only once; Opened goes to GuideMgr directly
    // and does not look at the flag.
    if (GameDataMgr::IsDo(kGuideStarted))
        return;
    GameDataMgr::SaveDo(kGuideStarted);
    BgiGuide();
    GuideMgr::Instance->StartGuide();
}

void M0Room::BgiGuide()
{
    m_ShieldTouch->SetActive(false);
}

void M0Room::Btn_Video1()
{
    StartRoutine(FirstVideo());
}

void M0Room::Btn_Video2()
{
    StartRoutine(SecondVideo());
}

void M0Room::NextMission()
{
    NextChapter(1);
}

Routine M0Room::FirstVideo()
{
    const VideoFile file{.pointer = {-148, -130}, .zoomed = {640, 400}};
    co_await OpenFile(file);
    m_Video->PlayFilm(kArrival);
    ShowVideo(0);
    co_await ChatNoSave("C0_011");

    m_PlayVideo->OnPointerClick(true);
    co_await UICurtainIn(kCurtainIn);

    m_Computer->OpenPop();
    // OpenFile has closed the computer, so it is opened again under the curtain at the scale and
    // place where the dive ended. From there it shrinks from 3 back to 1 while the curtain lifts.
    m_Computer->GetNode().SetLocalScale(Vec3(kFileZoom));
    m_Computer->GetNode().SetAnchoredPosition(file.zoomed);
    ZoomComputer(1, Vec2(0));
    m_Video->SetActive(false);
    UITransition::Hide({}, kCurtainOut);
    StartChat("C0_009_1");
    ShowUI();
}

Routine M0Room::SecondVideo()
{
    co_await OpenFile({.pointer = {88, -130}, .zoomed = {-200, 400}});
    m_Video->PlayFilm(kAtTheDoor);
    ShowVideo(1);
    GameRoot::SetShake(true);
    co_await ChatNoSave("C0_016");

    co_await UICurtainIn(kCurtainIn);
    UITransition::Hide({}, kCurtainOut);
    // Holds the routine until PlayFilm calls done; the curtain then closes in no time, to cover
    // the change back to the room.
    co_await Await([this](Action done) { m_Video->PlayFilm(kDoorOpens, done); });
    co_await UICurtainIn(0s);

    m_Video->SetActive(false);
    GameRoot::SetShake(false);
    ZoomComputer(1, Vec2(0));
    LockPhone();
    ShowUI();
    NextMission();
}

// Clicks the file and dives into it. It ends as the curtain starts to lift, with the computer put away.
Routine M0Room::OpenFile(VideoFile file)
{
    SetCanUITouch(false);
    HideUI();
    co_await tween::MoveAnchored(m_Computer->m_Mouse, file.pointer, kMoveTime);

    PlayEffect("MouseButton");
    ZoomComputer(kFileZoom, file.zoomed);
    co_await UICurtainIn(kCurtainIn);

    UITransition::Hide({}, kCurtainOut);
    // The zoom and the curtain both take one second, so the zoom may not have quite ended; it must
    // not go on moving the computer once that is closed.
    tween::Kill(&m_Computer->GetNode());
    m_Computer->Btn_Close();
}

void M0Room::ShowVideo(int clock)
{
    m_TimeText->SetSprite(m_TimeSprite.at(clock));
    m_Video->SetActive(true);
    SetCanUITouch(true);
}

void M0Room::ZoomComputer(float scale, Vec2 position) const
{
    tween::Scale(m_Computer, scale, kMoveTime);
    tween::MoveAnchored(m_Computer, position, kMoveTime);
}

} // namespace lk
