#include "chapters/late/staircase/M4SOpenGiftBoxLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr Seconds kFadeTime = 500ms;
constexpr Seconds kSlideTime = 1s;
// How long the last cut is seen before the paper comes away, and the empty box before she speaks.
constexpr Seconds kCutBeat = 800ms;
constexpr Seconds kEmptyBoxTime = 600ms;
constexpr float kPaperGone = -700;
const std::string kCouplets = "OpenM4SCouplet";
const std::string kEmptyBoxChat = "C4_007";
// Once the line on the empty box has been read, a word in the banner says it again.
const std::string kTiedAgainTip = "T4_0_14";

void Show(Ref<Image> image, bool shown)
{
    tween::Kill(image);
    image->SetAlpha(shown ? 1.0f : 0.0f);
}

} // namespace

void M4SOpenGiftBoxLock::Describe(Class<M4SOpenGiftBoxLock>& c)
{
    c.Field("m_ScissorImage", &M4SOpenGiftBoxLock::m_ScissorImage);
    c.Field("m_OpenImage", &M4SOpenGiftBoxLock::m_OpenImage);
    c.Field("m_WrappingPaperImage", &M4SOpenGiftBoxLock::m_WrappingPaperImage);
    c.Field("m_OpenMooncakeImage", &M4SOpenGiftBoxLock::m_OpenMooncakeImage);
}

void M4SOpenGiftBoxLock::InitOnce()
{
    m_InitWrappingPaperPosition = m_WrappingPaperImage->GetNode().AnchoredPosition();
    LockBase::InitOnce();
}

// A box that was opened before shows its mooncakes.
void M4SOpenGiftBoxLock::OpenInit()
{
    UpdatemScissor(true, false);
    Show(m_OpenMooncakeImage, true);
    m_OpenMooncakeImage->GetNode().SetAsLastSibling();
    LockBase::OpenInit();
}

// An ending broken off by closing the pop: a box cut in the right order opens, any other is tied up again.
void M4SOpenGiftBoxLock::OnOpen()
{
    LockBase::OnOpen();
    if (IsSolved() || m_ContentIndex < std::ssize(m_MyKey))
        return;
    if (!IsWon())
        return TieUp();
    Show(m_WrappingPaperImage, false);
    Show(m_OpenMooncakeImage, true);
    m_OpenMooncakeImage->GetNode().SetAsLastSibling();
    Settle(Outcome::Entered);
}

void M4SOpenGiftBoxLock::UpdatemScissor(bool isShow, bool IsAnim)
{
    for (const Ref<Image>& mark : m_ScissorImage) {
        mark->GetNode().SetAsLastSibling();
        if (IsAnim)
            Move(tween::Fade(mark, isShow ? 1.0f : 0.0f, kFadeTime));
        else
            Show(mark, isShow);
    }
}

bool M4SOpenGiftBoxLock::IsWon() const
{
    return m_MyKey == m_Key && IsCompleteCondition(kCouplets);
}

// A ribbon that is cut stays cut until the box is tied up again, and nothing is cut while the paper comes away.
Outcome M4SOpenGiftBoxLock::Btn_TriggerClick(int ribbon)
{
    if (IsMoving() || m_ContentIndex >= std::ssize(m_MyKey) || ribbon < 0 || ribbon >= std::ssize(m_MyKey)
        || m_MyKey[ribbon] != kWhole)
        return Outcome::Refused;
    m_MyKey[ribbon] = m_ContentIndex++;
    if (ribbon < std::ssize(m_ScissorImage)) {
        tween::Complete(m_ScissorImage[ribbon]);
        Move(tween::Fade(m_ScissorImage[ribbon], 1, kFadeTime));
    }
    if (m_ContentIndex < std::ssize(m_MyKey))
        return Outcome::Moved;
    // The base opens the lock once the paper is off, or calls the order wrong at once.
    if (IsWon())
        Move(Unwrap(m_OpenMooncakeImage));
    return Outcome::Entered;
}

void M4SOpenGiftBoxLock::OnWrongAnswer()
{
    Move(EmptyBox());
}

Routine M4SOpenGiftBoxLock::Unwrap(Ref<Image> box)
{
    co_await kCutBeat;
    box->GetNode().SetAsLastSibling();
    Move(tween::Fade(box, 1, kFadeTime));
    const Ref<Image> paper = m_WrappingPaperImage;
    paper->GetNode().SetAsLastSibling();
    co_await Move(tween::Fade(paper, 1, kFadeTime));
    co_await Move(tween::MoveAnchoredX(paper, kPaperGone, kSlideTime));
}

// The empty box stays in sight while she speaks, and the strings tie themselves up again after.
Routine M4SOpenGiftBoxLock::EmptyBox()
{
    co_await Unwrap(m_OpenImage);
    co_await kEmptyBoxTime;
    if (GameDataMgr::IsDo(kEmptyBoxChat)) {
        TieUp();
        ShowTop(kTiedAgainTip);
    } else {
        co_await Chat(kEmptyBoxChat);
        TieUp();
    }
}

void M4SOpenGiftBoxLock::TieUp()
{
    m_ContentIndex = 0;
    SetMyKeyToInitKey();
    UpdatemScissor(false, false);
    Show(m_OpenImage, false);
    Show(m_OpenMooncakeImage, false);
    Show(m_WrappingPaperImage, false);
    m_WrappingPaperImage->GetNode().SetAnchoredPosition(m_InitWrappingPaperPosition);
}

// Reset ties the box up again whole: its ribbons, marks and count of cuts, not only the key.
void M4SOpenGiftBoxLock::LockReset()
{
    LockBase::LockReset();
    TieUp();
}

void M4SOpenGiftBoxLock::LockOpen()
{
    if (m_IsSkip) {
        m_MyKey = m_Key;
        m_ContentIndex = static_cast<int>(m_MyKey.size());
        UpdatemScissor(true, false);
        Show(m_OpenMooncakeImage, true);
        m_OpenMooncakeImage->GetNode().SetAsLastSibling();
    }
    LockBase::LockOpen();
}

} // namespace lk
