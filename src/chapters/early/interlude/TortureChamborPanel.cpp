/*
 * Plays the scripted scene that the chapter and the saved flags call for, or just offers the exit
 * when none is due. Each scene coroutine runs until it shows a button and then ends. The tap comes
 * back through BtnClosePop, and GoOn plays the next stretch, up to the one that saves the scene's
 * flag and changes chapter. Fainting has no button: it leads to UnlockPanel, whose own button
 * opens the chamber again.
 */
#include "chapters/early/interlude/TortureChamborPanel.h"

#include "data/records/GameDataMgr.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/anim/AnimatorBase.h"
#include "shell/SoundManager.h"

namespace lk {
namespace {

constexpr const char* kMusic = "Home";
constexpr const char* kFirstSceneDone = "TortureChamborPanelCG";
constexpr const char* kFainted = "DizzinessCG";
constexpr const char* kSecondSceneDone = "TortureChambor2";
constexpr const char* kBolt = "UnlockPanel";
constexpr const char* kDark = "TortureChamborPanel";
constexpr Seconds kFade = 300ms;

} // namespace

void TortureChamborPanel::Describe(Class<TortureChamborPanel>& c)
{
    c.Field("m_Anim", &TortureChamborPanel::m_Anim);
    c.Field("m_TouchButton", &TortureChamborPanel::m_TouchButton);
    c.Field("m_FaintAnim", &TortureChamborPanel::m_FaintAnim);
    c.Field("m_Exit", &TortureChamborPanel::m_Exit);
    c.Field("m_ExitRooms", &TortureChamborPanel::m_ExitRooms);
    c.Method("BtnClosePop", &TortureChamborPanel::BtnClosePop);
    c.Method("SetButtonSetActive", &TortureChamborPanel::SetButtonSetActive);
    c.Method("Btn_Exit", &TortureChamborPanel::Btn_Exit);
}

// The order of the tests makes the sequence in chapter 2: with neither flag saved it gives
// Fainting, with DizzinessCG alone Second, and with both None. Chapters other than 0 and 2 have no
// scene.
TortureChamborPanel::Scene TortureChamborPanel::SceneFor(int chapter)
{
    if (chapter == 0)
        return GameDataMgr::IsDo(kFirstSceneDone) ? Scene::None : Scene::First;
    if (chapter == 2 && !GameDataMgr::IsDo(kFainted))
        return Scene::Fainting;
    if (chapter == 2 && !GameDataMgr::IsDo(kSecondSceneDone))
        return Scene::Second;
    return Scene::None;
}

void TortureChamborPanel::Opened()
{
    MPanelBase::Opened();
    SoundManager::PlayBGM(kMusic);
    // No button has the index -1, so this hides them all until a scene shows its own.
    SetButtonSetActive(-1);
    if (m_Exit)
        m_Exit->SetActive(false);
    // Kept in the member because BtnClosePop later checks taps against it.
    m_Scene = SceneFor(GameDataMgr::PlayingChapter());
    switch (m_Scene) {
    case Scene::First:
        HideUI();
        StartRoutine(FirstScene());
        return;
    case Scene::Fainting:
        HideUI();
        StartRoutine(Fainting());
        return;
    case Scene::Second:
        HideUI();
        StartRoutine(SecondScene());
        return;
    case Scene::None:
        ShowUI();
        if (m_Exit)
            m_Exit->SetActive(true);
        return;
    }
}

Routine TortureChamborPanel::PlayState(int state)
{
    // Without an animator this finishes at once, and the scene goes on with its chats instead of
    // waiting for an end that never comes.
    if (m_Anim)
        co_await Await([this, state](Action done) { m_Anim->PlayAnim(state, done); });
}

Routine TortureChamborPanel::FirstScene()
{
    if (m_FaintAnim) {
        m_FaintAnim->SetActive(true);
        co_await Await([this](Action done) { m_FaintAnim->PlayAnim(done); });
        m_FaintAnim->SetActive(false);
    }
    // Opened hid the interface before starting the scene; it comes back once the faint animation
    // is over, or at once if there is none.
    ShowUI();
    co_await ChatNoSave("CX1_001");
    co_await PlayState(1);
    SetButtonSetActive(0);
}

Routine TortureChamborPanel::Fainting()
{
    if (m_FaintAnim) {
        m_FaintAnim->SetActive(true);
        co_await Await([this](Action done) { m_FaintAnim->PlayAnim(done); });
        m_FaintAnim->SetActive(false);
    }
    ShowUI();
    co_await ChatNoSave("CX1_004");
    // Saved before leaving, so that SceneFor picks the second scene when the chamber opens again.
    GameDataMgr::SaveDo(kFainted);
    OpenPanel(kBolt);
}

Routine TortureChamborPanel::SecondScene()
{
    ShowUI();
    co_await ChatNoSave("CX2_003");
    co_await PlayState(10);
    SetButtonSetActive(2);
}

void TortureChamborPanel::BtnClosePop(int button)
{
    // Hidden before anything else, so the same button cannot be tapped again while its stretch
    // plays.
    if (button >= 0 && button < std::ssize(m_TouchButton) && m_TouchButton[button])
        m_TouchButton[button]->SetActive(false);
    // A button goes on only with the scene that showed it.
    const bool ofThisScene = (button <= 1 && m_Scene == Scene::First) || (button >= 2 && m_Scene == Scene::Second);
    // The range has to be checked as well: in the first scene -1 would pass as one of its buttons,
    // and in the second so would 7.
    if (button >= 0 && button <= 3 && ofThisScene)
        StartRoutine(GoOn(button));
}

Routine TortureChamborPanel::GoOn(int button)
{
    switch (button) {
    case 0:
        co_await PlayState(2);
        co_await ChatNoSave("CX1_002");
        co_await PlayState(3);
        SetButtonSetActive(1);
        break;
    case 1:
        co_await ChatNoSave("CX1_003");
        // Saved only after the last chat, so leaving earlier plays the first scene again from its
        // start.
        GameDataMgr::SaveDo(kFirstSceneDone);
        NextChapter(2);
        break;
    case 2:
        co_await PlayState(2);
        co_await ChatNoSave("CX2_001");
        co_await PlayState(11);
        SetButtonSetActive(3);
        break;
    // This is button 3, since BtnClosePop lets only 0 to 3 through.
    default:
        co_await ChatNoSave("CX2_002");
        GameDataMgr::SaveDo(kSecondSceneDone);
        NextChapter(1);
        break;
    }
}

void TortureChamborPanel::SetButtonSetActive(int button)
{
    for (int i = 0; i < std::ssize(m_TouchButton); ++i) {
        if (m_TouchButton[i])
            m_TouchButton[i]->SetActive(i == button);
    }
}

void TortureChamborPanel::Btn_Exit()
{
    const int chapter = GameDataMgr::PlayingChapter();
    // The list is indexed by chapter number. A chapter beyond its end, or with an empty entry, has
    // no way out here and the tap does nothing.
    if (chapter >= 0 && chapter < std::ssize(m_ExitRooms) && !m_ExitRooms[chapter].empty())
        OpenPanel(m_ExitRooms[chapter]);
}

void UnlockPanel::Describe(Class<UnlockPanel>& c)
{
    c.Method("Btn_Unlock", &UnlockPanel::Btn_Unlock);
}

void UnlockPanel::Btn_Unlock()
{
    SoundManager::PlayEffect(SoundName::TouchButton);
    // In chapter 2, with DizzinessCG saved by then, the chamber opens on its second scene.
    PanelMgr::OpenPanel(kDark, {}, kFade);
}

} // namespace lk
