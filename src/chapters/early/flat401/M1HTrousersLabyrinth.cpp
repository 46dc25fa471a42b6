/*
 * Shows the trousers, opens the pocket and brings the maze in and out, while M1HTrousersItem does
 * the moving inside it. Btn_Bag and Btn_TouchScale both animate m_Lock through NewReveal, so one
 * reveal runs at a time. OnClose puts the view back as it was before the pocket was opened.
 */
#include "chapters/early/flat401/M1HTrousersLabyrinth.h"

#include "chapters/early/flat401/M1HTrousersItem.h"
#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace lk {
namespace {

// The trousers, with their pocket in the middle of the view.
constexpr float kLaidOutScale = 2;
constexpr Vec2 kLaidOutPosition{-300, 310};
constexpr Seconds kLayOutTime = 1s;
constexpr Seconds kMazeFade = 500ms;

// A zoomed pop is twice its size, and the maze must still fit the screen.
constexpr float kZoomedMazeScale = 0.5f;
constexpr Seconds kZoomTime = 300ms;

} // namespace

void M1HTrousersLabyrinth::Describe(Class<M1HTrousersLabyrinth>& c)
{
    c.Field("m_TrousersTrans", &M1HTrousersLabyrinth::m_TrousersTrans);
    c.Field("m_Lock", &M1HTrousersLabyrinth::m_Lock);
    c.Field("m_TouchButton", &M1HTrousersLabyrinth::m_TouchButton);
    c.Field("m_M1HTrousersItem", &M1HTrousersLabyrinth::m_M1HTrousersItem);
    c.Method("Btn_Bag", &M1HTrousersLabyrinth::Btn_Bag);
}

void M1HTrousersLabyrinth::InitOnce()
{
    // Notes where the lost thing lies, which is where LockReset sends it back to.
    m_M1HTrousersItem->Init();
    LockBase::InitOnce();
}

Sequence M1HTrousersLabyrinth::NewReveal()
{
    // An unfinished reveal would fight the new one over the maze's scale and alpha. The new one is
    // kept in m_Reveal so that OnClose can stop it too.
    m_Reveal.Kill();
    return m_Reveal = Sequence(this);
}

void M1HTrousersLabyrinth::Btn_Bag()
{
    // Hidden at once, so that a second tap cannot start the reveal over.
    m_TouchButton->SetActive(false);
    NewReveal()
        .Append(tween::Scale(m_TrousersTrans, kLaidOutScale, kLayOutTime))
        .Join(tween::MoveAnchored(m_TrousersTrans, kLaidOutPosition, kLayOutTime))
        .AppendCallback({this, [this] { m_Lock->SetActive(true); }})
        .Append(tween::Fade(m_Lock, 1, kMazeFade));
}

void M1HTrousersLabyrinth::Btn_TouchScale()
{
    LockBase::Btn_TouchScale();
    const bool isZoomed = GetIsScale();
    m_Lock->SetActive(isZoomed);
    // At twice the size, a maze scaled by 0.5 comes out at 2 * 0.5 = 1, its usual size on the
    // screen.
    const Sequence reveal = NewReveal()
                                .Append(tween::Scale(m_Lock, isZoomed ? kZoomedMazeScale : 1, kZoomTime))
                                .Join(tween::Fade(m_Lock, isZoomed ? 1 : 0, kZoomTime));
    if (isZoomed)
        reveal.OnComplete({this, [] { ShowSkipReset(); }});
    else
        ShowSkipReset();
}

void M1HTrousersLabyrinth::OnClose()
{
    LockBase::OnClose();
    // Stopped before the values below are set, or a running reveal would write over them.
    m_Reveal.Kill();
    m_TouchButton->SetActive(true);
    m_TrousersTrans->SetLocalScale(Vec3(1));
    m_TrousersTrans->SetAnchoredPosition({0, 0});
    m_Lock->SetAlpha(0);
    m_Lock->SetActive(false);
    m_Lock->GetNode().SetLocalScale(Vec3(1));
    GameDataMgr::DeleteData("M1HTrousersLabyrinthBegin");
}

void M1HTrousersLabyrinth::LockReset()
{
    LockBase::LockReset();
    m_M1HTrousersItem->BackToStart();
}

} // namespace lk
