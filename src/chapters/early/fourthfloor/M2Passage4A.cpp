/*
 * Decides on opening whether to play the chapter's end or to hand over the bowl. ClosingSequence
 * shows the dining room and starts the film, after which Update polls the play position, pausing
 * for each chat that is due, and GamePlay resumes. The film's end and a granted skip both lead
 * through NextChapter to HandOver. m_IsPlayer is set while the film is being followed, and
 * m_HandingOver lets the hand-over start only once.
 */
#include "chapters/early/fourthfloor/M2Passage4A.h"

#include "chapters/early/fourthfloor/QuadrangleGame.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/anim/VideoPlayer.h"
#include "services/ads/AdsMgr.h"
#include "shell/GameMgr.h"
#include "shell/SoundManager.h"
#include "story/bag/Bag.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hud/Window_CW.h"
#include "ui/curtains/GameTransition.h"

#include <cmath>

namespace lk {
namespace {

constexpr const char* kMistCleared = "M3DisappearEvilWall";
constexpr const char* kSupperOver = "M1404DBSideDishLockOver";
constexpr const char* kGotTheBowl = "GetM2_Item28";
constexpr const char* kBowl = "M2_Item28";
constexpr int kSkipCost = 3;
constexpr int kSkipAdType = 3;
constexpr int kNextChapter = 3;

} // namespace

void M2Passage4A::Describe(Class<M2Passage4A>& c)
{
    c.Field("m_ChatTimes", &M2Passage4A::m_ChatTimes);
    c.Field("m_ChatId", &M2Passage4A::m_ChatId);
    c.Method("GamePlay", &M2Passage4A::GamePlay);
    c.Method("SkipGame", &M2Passage4A::SkipGame);
    c.Method("NextChapter", [](M2Passage4A& room) { room.NextChapter(); });
}

void M2Passage4A::Opened()
{
    MPanelBase::Opened();
    // Tested first and left with a return, so the bowl's chat never runs into the closing
    // sequence.
    if (GameDataMgr::IsDo(kMistCleared)) {
        StartRoutine(ClosingSequence());
        return;
    }
    if (GameDataMgr::IsDo(kSupperOver) && !GameDataMgr::IsDo(kGotTheBowl)) {
        Window_Chat::StartChatNoSave("C2_006", {this, [](const ChatEndItem&) {
                                                    if (Bag::Instance)
                                                        Bag::Instance->GetItems({kBowl}, true);
                                                    // Saved only when the chat ends, so one that was cut
                                                    // short is offered again the next time the room
                                                    // opens.
                                                    GameDataMgr::SaveDo(kGotTheBowl);
                                                }});
    }
}

void M2Passage4A::Close()
{
    MPanelBase::Close();
    // Stops the polling in Update before the film is destroyed below.
    m_IsPlayer = false;
    for (Ref<Node>* made : {&m_404A, &m_Canteen}) {
        // Either object may not have been made yet. Clearing the reference afterwards lets Close
        // run again without destroying anything twice.
        if (*made)
            (*made)->Destroy();
        *made = {};
    }
    if (m_GameVideoPlayer)
        m_GameVideoPlayer->GetNode().Destroy();
    m_GameVideoPlayer = {};
}

Routine M2Passage4A::ClosingSequence()
{
    HideUI();
    co_await ChatNoSave("C2_051");
    co_await CurtainIn(1s);
    // Created and shown while the curtain is closed, so the change is not seen. The result may be
    // empty, and the chats then go on without the room.
    m_Canteen = co_await CrateObject("M1_404DiningRoom", "M2PAM1_404DiningRoom");
    if (m_Canteen)
        m_Canteen->SetActive(true);
    co_await CurtainOut(300ms);
    co_await ChatNoSave("C2_052");
    co_await CurtainIn(1s);
    if (m_Canteen)
        m_Canteen->SetActive(false);
    co_await CurtainOut(300ms);
    co_await ChatNoSave("C2_053");

    co_await CurtainIn(300ms);
    const Ref<Node> film = co_await CrateObject("QuadrangleGame", "QuadrangleGame");
    m_GameVideoPlayer = film ? film->GetComponent<QuadrangleGame>() : Ref<QuadrangleGame>{};
    const Ref<VideoPlayer> player = m_GameVideoPlayer ? m_GameVideoPlayer->m_VideoPlayer : Ref<VideoPlayer>{};
    video_time = player ? player->Length().count() : 0;
    // One flag per chat time, all reset for a new showing. ShowVideoTime indexes this list by the
    // size of m_ChatTimes, so it must be filled before m_IsPlayer is set.
    m_IsChat.assign(m_ChatTimes.size(), false);
    m_HandingOver = false;
    if (film)
        film->SetActive(true);
    GameTransition::Hide({}, 300ms);
    m_IsPlayer = true;
}

void M2Passage4A::Update()
{
    if (m_IsPlayer)
        ShowVideoTime();
}

void M2Passage4A::ShowVideoTime()
{
    const Ref<VideoPlayer> player = m_GameVideoPlayer ? m_GameVideoPlayer->m_VideoPlayer : Ref<VideoPlayer>{};
    if (!player)
        return;
    const double t = player->Position().count();
    currentHour = static_cast<int>(t / 3600);
    // Cut down to whole seconds: at 12.9 this is 12, and a chat set for 13 still waits.
    currentSecond = static_cast<int>(std::trunc(t));
    for (std::size_t i = 0; i < m_ChatTimes.size() && i < m_ChatId.size(); ++i) {
        // A chat is due at its second or any time after, so a slow frame that jumps over the
        // second does not lose it. The flag keeps it from starting again on the next frame.
        if (currentSecond < m_ChatTimes[i] || m_IsChat[i])
            continue;
        m_IsChat[i] = true;
        player->Pause();
        // A chat already read would never call back, and the video would stay paused: it goes on at once then.
        Window_Chat::StartChatThen(m_ChatId[i], {this, [this](const ChatEndItem&) { GamePlay(); }});
    }
    // With the position cut to whole seconds, 85.9 still counts as 85, so the hand-over starts
    // from 86.
    if (currentSecond > kLastSecond)
        NextChapter();
}

void M2Passage4A::GamePlay()
{
    // Chats, dialogs and the store may call this late. The last two conditions keep them from
    // restarting a film that is already over.
    if (m_GameVideoPlayer && m_GameVideoPlayer->m_VideoPlayer && m_IsPlayer && !m_HandingOver)
        m_GameVideoPlayer->m_VideoPlayer->Resume();
}

void M2Passage4A::PauseVideo()
{
    if (m_GameVideoPlayer && m_GameVideoPlayer->m_VideoPlayer)
        m_GameVideoPlayer->m_VideoPlayer->Pause();
}

void M2Passage4A::SkipGame()
{
    if (!m_IsPlayer || m_HandingOver)
        return;
    SoundManager::PlayEffect(SoundName::TouchButton);
    // Held while the player decides. Refusing in the dialog resumes it through GamePlay, and
    // agreeing goes to NextChapter.
    PauseVideo();
    if (GameMgr::IsPay()) {
        Window_CW::OpenWindow({this, [this](Ref<Window_CW> dialog) {
                                   dialog->ShowBuyTipConfirm(kSkipCost, {this, [this] { NextChapter(); }},
                                                             {this, [this] { GamePlay(); }});
                               }});
        return;
    }
    if (!AdsMgr::IsRewardAdOk())
        GamePlay();
    // An ad refused or closed before its reward gives the film back, rather than leaving it held for another skip.
    GameMgr::ShowRewardAd(kSkipAdType, {this, [this] { NextChapter(); }}, {this, [this] { GamePlay(); }});
}

void M2Passage4A::NextChapter()
{
    if (m_HandingOver)
        return;
    // Set before the coroutine starts, so a skip granted just as the film ends returns at the
    // check above.
    m_HandingOver = true;
    m_IsPlayer = false;
    PauseVideo();
    StartRoutine(HandOver());
}

Routine M2Passage4A::HandOver()
{
    co_await CurtainIn(300ms);
    SoundManager::PlayBGM("bgm2");
    // Only switched off, behind the curtain; Close destroys it.
    if (m_GameVideoPlayer && m_GameVideoPlayer->m_VideoPlayer)
        m_GameVideoPlayer->m_VideoPlayer->SetActive(false);
    m_404A = co_await CrateObject("M1Passage4_2", "M2PAM1Passage4_2");
    GameTransition::Hide({}, 300ms);
    if (m_404A)
        m_404A->SetActive(true);
    // Said again in a replay, where it has been read: the chapter goes on either way.
    co_await Await(
        [this](Action done) { Window_Chat::StartChatThen("C2_064", {this, [done](const ChatEndItem&) { done(); }}); });
    co_await CurtainIn(300ms);
    if (m_404A)
        m_404A->SetActive(false);
    ShowUI();
    // Named with its class, because the plain name would find this room's own NextChapter, which
    // takes no number.
    MPanelBase::NextChapter(kNextChapter);
}

} // namespace lk
