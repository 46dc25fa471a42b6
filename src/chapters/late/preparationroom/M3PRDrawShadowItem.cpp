/*
 * Stands between the lock and the areas of one part: palette, brush colour and permission to paint
 * go down to the areas, and completion goes up to the owner. DOComplete waits for all areas, while
 * a skip calls SetComplete directly; either way the owner's NextMoveShadow is called after the
 * completion tween. DOScaleBig and DOScaleNormal move the part between its forward and resting
 * poses and open or close painting with it.
 */
#include "chapters/late/preparationroom/M3PRDrawShadowItem.h"

#include "chapters/late/preparationroom/M3PRDrawItem.h"
#include "chapters/late/preparationroom/M3PRDrawShadow.h"
#include "engine/tween/NodeTweens.h"

namespace lk {
namespace {

constexpr Seconds kTurn = 300ms;
constexpr float kForwardScale = 0.8f;

} // namespace

void M3PRDrawShadowItem::Describe(Class<M3PRDrawShadowItem>& c)
{
    c.Field("m_OperationEraser", &M3PRDrawShadowItem::m_OperationEraser);
    c.Field("m_Trans", &M3PRDrawShadowItem::m_Trans);
    c.Field("m_BigPositon", &M3PRDrawShadowItem::m_BigPositon);
    c.Field("m_BigRotation", &M3PRDrawShadowItem::m_BigRotation);
    c.Method("DOComplete", &M3PRDrawShadowItem::DOComplete);
}

void M3PRDrawShadowItem::Init(Ref<M3PRDrawShadow> owner, int index, const std::vector<Color>& palette)
{
    m_M3PRDrawShadow = owner;
    m_Index = index;
    m_BrushColor = palette;
    // A part with no node assigned moves its own.
    if (!m_Trans)
        m_Trans = &GetNode();
    m_InitScale = m_Trans->LocalScale();
    m_InitPoist = m_Trans->AnchoredPosition();
    for (const Ref<M3PRDrawItem>& area : m_OperationEraser) {
        area->SetBrushColor(palette);
        // A part that was finished by a skip shows its colours all the same.
        if (IsComplete())
            area->ShowFinished();
    }
}

void M3PRDrawShadowItem::SetDraw(bool isDraw)
{
    for (const Ref<M3PRDrawItem>& area : m_OperationEraser)
        area->SetDraw(isDraw);
}

void M3PRDrawShadowItem::SetMyKey(int colour)
{
    for (const Ref<M3PRDrawItem>& area : m_OperationEraser)
        area->SetMyKey(colour);
}

void M3PRDrawShadowItem::SetComplete()
{
    // A second call during or after the completion is dropped, or the owner would be told twice
    // that this part is done.
    if (IsComplete() || IsCompleting())
        return;
    // This changes how the areas look and does not mark them complete, which is why Init goes by
    // the part's own state.
    for (const Ref<M3PRDrawItem>& area : m_OperationEraser)
        area->ShowFinished();
    CompleteTween({this, [this] {
                       if (m_M3PRDrawShadow)
                           m_M3PRDrawShadow->NextMoveShadow(m_Index);
                   }});
}

void M3PRDrawShadowItem::DOComplete()
{
    // all_of holds for an empty list, so a part without areas completes at the first call.
    if (std::ranges::all_of(m_OperationEraser, [](const Ref<M3PRDrawItem>& area) { return area->IsComplete(); }))
        SetComplete();
}

void M3PRDrawShadowItem::DOScaleBig()
{
    tween::Complete(m_Trans);
    tween::Scale(m_Trans, Vec3(kForwardScale, kForwardScale, 1), kTurn);
    tween::MoveAnchored(m_Trans, m_BigPositon, kTurn);
    tween::RotateLocal(m_Trans, {0, 0, m_BigRotation}, kTurn);
    m_Trans->SetAsLastSibling();
    SetDraw(true);
}

void M3PRDrawShadowItem::DOScaleNormal()
{
    tween::Complete(m_Trans);
    tween::Scale(m_Trans, m_InitScale, kTurn);
    tween::MoveAnchored(m_Trans, m_InitPoist, kTurn);
    // Init records scale and position but no angle; a part is taken to rest at angle 0.
    tween::RotateLocal(m_Trans, {0, 0, 0}, kTurn);
    SetDraw(false);
}

} // namespace lk
