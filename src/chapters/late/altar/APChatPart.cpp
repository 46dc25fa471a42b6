#include "chapters/late/altar/APChatPart.h"

#include "chapters/late/altar/APChatPuzzleLock.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

// The piece hangs this far from the finger, so that the finger never hides it.
constexpr Vec2 kHold{-100, 100};
constexpr Seconds kTurn = 150ms;
constexpr Seconds kLayOut = 500ms;
constexpr Color kTouching{1, 128.f / 255, 93.f / 255, 1};

} // namespace

void APChatPart::Describe(Class<APChatPart>& c)
{
    c.Field("m_Controller", &APChatPart::m_Controller);
    c.Field("m_InitTriangleInfo", &APChatPart::m_InitTriangleInfo);
    c.Field("m_CompleteTriangleInfo", &APChatPart::m_CompleteTriangleInfo);
}

void APChatPart::Init(int index)
{
    DragBase::Init();
    m_Index = index;
}

Ref<Node> APChatPart::Layout(int stage) const
{
    return stage >= 0 && stage < std::ssize(m_InitTriangleInfo) ? m_InitTriangleInfo[stage] : Ref<Node>{};
}

Ref<Node> APChatPart::SolvedLayout(int stage) const
{
    return stage >= 0 && stage < std::ssize(m_CompleteTriangleInfo) ? m_CompleteTriangleInfo[stage] : Ref<Node>{};
}

void APChatPart::OnBeginDrag(const PointerEvent& /*pointer*/)
{
    if (!m_Grip.Take(*m_Controller) || !m_Controller->TakesPieces()) {
        m_Grip.Drop();
        return;
    }
    m_Controller->SetChooseIndex(m_Index);
    GetNode().SetAsLastSibling();
}

void APChatPart::OnDrag(const PointerEvent& pointer)
{
    if (!m_Grip.IsHeld() || m_Controller->IsSolved())
        return;
    const Vec2 wanted = pointer.LocalPoint(m_parent) + m_Offset + kHold;
    m_NowPos = {std::clamp(wanted.x, m_Min.x, std::max(m_Min.x, m_Max.x)),
                std::clamp(wanted.y, m_Min.y, std::max(m_Min.y, m_Max.y))};
    m_trans->SetAnchoredPosition(m_NowPos);
}

void APChatPart::OnEndDrag(const PointerEvent& /*pointer*/)
{
    if (m_Grip.Drop() && !m_Controller->IsSolved())
        m_Controller->IsPuzzleComplete();
}

// Contacts are counted as they are, also for a piece that a skip has placed, so that the count is true again once
// the pieces move on.
void APChatPart::OnTriggerEnter2D(Ref<Collider2D> /*other*/)
{
    ++m_CollisionCount;
    ShowContacts();
}

// A contact that ends may be the last: the finger may have let go before the shapes parted.
void APChatPart::OnTriggerExit2D(Ref<Collider2D> /*other*/)
{
    m_CollisionCount = std::max(0, m_CollisionCount - 1);
    ShowContacts();
    if (m_CollisionCount == 0 && !m_IsComplete && !m_Grip.IsHeld() && m_Controller && !m_Controller->IsSolved())
        m_Controller->IsPuzzleComplete();
}

void APChatPart::ShowContacts()
{
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetColor(m_CollisionCount > 0 && !m_IsComplete ? kTouching : Color{1, 1, 1, 1});
}

void APChatPart::CopyPose(Ref<Node> from)
{
    if (!from)
        return;
    m_trans->SetAnchoredPosition(from->AnchoredPosition());
    m_trans->SetLocalScale(from->LocalScale());
    m_trans->SetAngle(from->Angle());
}

void APChatPart::initPoint(int stage)
{
    GetNode().SetAsFirstSibling();
    CopyPose(Layout(stage));
}

void APChatPart::SetCompletePoint(int stage)
{
    m_IsComplete = true;
    GetNode().SetAsFirstSibling();
    CopyPose(SolvedLayout(stage));
    ShowContacts();
}

Tween APChatPart::DoActionPoint(int stage)
{
    const Ref<Node> layout = Layout(stage);
    if (!layout)
        return {};
    tween::MoveAnchored(m_trans, layout->AnchoredPosition(), kLayOut);
    tween::Scale(m_trans, layout->LocalScale(), kLayOut);
    return tween::RotateLocal(m_trans, layout->LocalAngles(), kLayOut);
}

Tween APChatPart::Btn_ReversalX()
{
    tween::Complete(m_trans);
    return tween::RotateLocal(m_trans, {0, 0, -90}, kTurn, RotateMode::LocalAxisAdd);
}

} // namespace lk
