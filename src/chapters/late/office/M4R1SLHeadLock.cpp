/*
 * Runs a timing game in a panel. OpenKnotmaniaWindow starts the pointer, Update carries it along
 * each frame, and the stop button goes through the base lock's trigger to Btn_TriggerClick, which
 * asks m_Swing whether a knot is tied. m_Swing holds the angle, the mark and the knot count, while
 * m_SwingDir tells whether the pointer moves at all. The last knot stops the pointer, and once
 * LockOpen finds the lock solved it starts the overheard scene, which closes the lock at its end.
 */
#include "chapters/late/office/M4R1SLHeadLock.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"
#include "story/dialogue/Window_Chat.h"
#include "ui/curtains/GameTransition.h"

namespace lk {
namespace {

constexpr Seconds kPanelFade = 1s;
constexpr Seconds kKnotFade = 500ms;
constexpr Seconds kCurtain = 300ms;
constexpr Seconds kWalk = 1700ms;
constexpr Seconds kAfterDoor = 1s;

} // namespace

void M4R1SLHeadLock::Describe(Class<M4R1SLHeadLock>& c)
{
    c.Field("m_KnotmaniaWindow", &M4R1SLHeadLock::m_KnotmaniaWindow);
    c.Field("m_CurrIndex", &M4R1SLHeadLock::m_CurrIndex);
    c.Field("m_CircleAngleTrans", &M4R1SLHeadLock::m_CircleAngleTrans);
    c.Field("m_Excursion", &M4R1SLHeadLock::m_Excursion);
    c.Field("m_PointerImage", &M4R1SLHeadLock::m_PointerImage);
    c.Field("m_MaxAngle", &M4R1SLHeadLock::m_MaxAngle);
    c.Field("m_Speed", &M4R1SLHeadLock::m_Speed);
    c.Field("m_StringImage", &M4R1SLHeadLock::m_StringImage);
    c.Field("m_BeginGame", &M4R1SLHeadLock::m_BeginGame);
    c.Method("OpenKnotmaniaWindow", &M4R1SLHeadLock::OpenKnotmaniaWindow);
    c.Method("CloseScissorWindow", &M4R1SLHeadLock::CloseScissorWindow);
    c.Method("OnClickPointer", &M4R1SLHeadLock::OnClickPointer);
    c.Method("ShowString", &M4R1SLHeadLock::ShowString);
}

void M4R1SLHeadLock::InitOnce()
{
    m_Swing.limit = m_MaxAngle;
    m_Swing.tolerance = m_Excursion;
    // An index outside the table leaves the swing's speed as it was; index 0 of the default table
    // gives 100.
    if (m_CurrIndex >= 0 && m_CurrIndex < std::ssize(m_Speed))
        m_Swing.speed = static_cast<float>(m_Speed[m_CurrIndex]);
    if (m_KnotmaniaWindow)
        m_KnotmaniaWindow->SetActive(false);
    for (const Ref<Image>& knot : m_StringImage)
        knot->SetAlpha(0);
    LockBase::InitOnce();
}

// Tied shut once, the doors stay tied.
void M4R1SLHeadLock::OpenInit()
{
    LockBase::OpenInit();
    // The last picture stands for the finished tie, since ShowString leaves one picture showing at
    // a time.
    if (!m_StringImage.empty())
        m_StringImage.back()->SetAlpha(1);
}

void M4R1SLHeadLock::OnOpen()
{
    LockBase::OnOpen();
    if (m_BeginGame && m_BeginGame->IsComplete())
        OpenKnotmaniaWindow();
}

// Opened once: a second opening finds the same mark.
void M4R1SLHeadLock::OpenKnotmaniaWindow()
{
    if (IsSolved() || !m_KnotmaniaWindow || m_KnotmaniaWindow->IsActive())
        return;
    m_KnotmaniaWindow->SetActive(true);
    if (const Ref<CanvasGroup> group = m_KnotmaniaWindow->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
        tween::Fade(group, 1, kPanelFade);
    }
    // Leaving NONE is what lets PointUpdate move the pointer and Btn_TriggerClick accept a press.
    m_SwingDir = SwingDir::RIGHT;
    m_Swing.direction = 1;
    m_Swing.mark = Random::Range(-m_MaxAngle, m_MaxAngle);
    DrawMark();
}

void M4R1SLHeadLock::CloseScissorWindow()
{
    SetCanTouch(true);
    if (!m_KnotmaniaWindow)
        return;
    const Ref<Node> panel = m_KnotmaniaWindow;
    // The panel is switched off when the fade ends, or it would vanish at once. Without a
    // CanvasGroup there is nothing to fade, so it goes straight away.
    if (const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>())
        tween::Fade(group, 0, kPanelFade).OnComplete({this, [panel] {
                                                          if (panel)
                                                              panel->SetActive(false);
                                                      }});
    else
        panel->SetActive(false);
}

void M4R1SLHeadLock::Update()
{
    PointUpdate();
}

void M4R1SLHeadLock::PointUpdate()
{
    if (m_SwingDir == SwingDir::NONE)
        return;
    m_Swing.Advance(Clock::Delta().count());
    // Advance may turn the swing round, so the direction is read back after each step.
    m_SwingDir = m_Swing.direction > 0 ? SwingDir::RIGHT : SwingDir::LEFT;
    if (m_PointerImage)
        m_PointerImage->SetAngle(m_Swing.angle);
}

void M4R1SLHeadLock::DrawMark()
{
    if (m_CircleAngleTrans)
        m_CircleAngleTrans->SetAngle(static_cast<float>(m_Swing.mark));
}

// The stop button is the lock's one trigger.
void M4R1SLHeadLock::OnClickPointer()
{
    Btn_TouchTriggerClick(0);
}

Outcome M4R1SLHeadLock::Btn_TriggerClick(int /*index*/)
{
    if (m_SwingDir == SwingDir::NONE)
        return Outcome::Refused;
    StopEffect();
    // Read before TryMove, which changes the count: the first knot tied shows picture 0, the
    // second picture 1.
    const int knot = m_Swing.knots;
    const KnotSwing::Outcome outcome = m_Swing.TryMove(Random::Range(-m_MaxAngle, m_MaxAngle));
    if (outcome == KnotSwing::Outcome::Refused)
        return Outcome::Refused;
    if (outcome != KnotSwing::Outcome::Missed) {
        PlayEffect("Rope");
        ShowString(knot);
    }
    // The pointer swings on from where it stopped, towards a new mark.
    m_SwingDir = outcome == KnotSwing::Outcome::Held ? SwingDir::NONE : SwingDir::RIGHT;
    DrawMark();
    // Entered is for the knot that completes the tie; a knot short of that and a miss both give
    // Moved.
    return outcome == KnotSwing::Outcome::Held ? Outcome::Entered : Outcome::Moved;
}

void M4R1SLHeadLock::ShowString(int index)
{
    // Running fades are killed first, or an older one could go on raising a picture just hidden.
    // An index outside the list leaves them all hidden.
    for (const Ref<Image>& knot : m_StringImage) {
        tween::Kill(knot);
        knot->SetAlpha(0);
    }
    if (index >= 0 && index < std::ssize(m_StringImage))
        Move(tween::Fade(m_StringImage[index], 1, kKnotFade));
}

void M4R1SLHeadLock::LockOpen()
{
    if (IsSolved())
        return;
    // The base call decides whether the lock opens, so the state is tested on both sides of it:
    // the test before keeps a second call from starting the scene again, and the one after stops
    // here if the lock stayed shut.
    LockBase::LockOpen();
    if (!IsSolved())
        return;
    m_SwingDir = SwingDir::NONE;
    // A skip can come before any knot is tied, so the finished tie has to be shown here.
    if (m_IsSkip)
        ShowString(KnotSwing::kKnots - 1);
    Move(Overheard());
}

// Through the crack of the doors: the grown-ups come in from the search, and go again.
Routine M4R1SLHeadLock::Overheard()
{
    // A quit settles the unlock: whatever it cut off of what they said is still to be heard after the restart.
    for (const char* line : {"C4_013", "C4_014", "C4_015"})
        Window_Chat::OweChat(line, ChatSaveType::ChatSaveNoSave);
    // Held as a local of the routine, the block lasts through all the waits below.
    TouchBlock block(TouchBlock::Layer::Game);
    co_await ChatNoSave("C4_013");
    co_await CurtainIn(kCurtain);
    PlayEffect("footstep2");
    co_await kWalk;
    PlayEffect("OpenDoor2");
    co_await kAfterDoor;
    co_await ChatNoSave("C4_014");
    PlayEffect("footstep2");
    co_await kWalk;
    PlayEffect("CloseDoor");
    co_await kAfterDoor;
    co_await ChatNoSave("C4_015");
    co_await CurtainOut(kCurtain);
    // The lock may have left the screen during the waits, and then there is nothing to close.
    if (GetNode().IsActiveInHierarchy())
        Btn_Close();
}

} // namespace lk
