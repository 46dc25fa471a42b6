/*
 * Leads a lock through parts that are coloured one after another. m_ShadowIndex is the state: -1
 * before the start, then the part that lies forward, and the number of parts once all are done,
 * which is what IsWon tests. MoveFirstShadow starts the row, and each finished part calls
 * NextMoveShadow, which saves the next index and brings that part forward or asks for the unlock.
 * The chosen colour is saved too and given to all the parts, so the next one forward already has
 * it.
 */
#include "chapters/late/preparationroom/M3PRDrawShadow.h"

#include "chapters/late/preparationroom/M3PRDrawShadowItem.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/controllers/ComponentSkip.h"
#include "story/bag/Bag.h"

namespace lk {
namespace {

constexpr Seconds kShow = 300ms;

} // namespace

void M3PRDrawShadow::Describe(Class<M3PRDrawShadow>& c)
{
    c.Field("m_BrushColor", &M3PRDrawShadow::m_BrushColor);
    c.Field("m_BrushTrans", &M3PRDrawShadow::m_BrushTrans);
    c.Field("m_BrushPointImage", &M3PRDrawShadow::m_BrushPointImage);
    c.Field("m_BrushPointSprite", &M3PRDrawShadow::m_BrushPointSprite);
    c.Field("m_M3PRDrawShadowItem", &M3PRDrawShadow::m_M3PRDrawShadowItem);
    c.Field("m_ColorTips", &M3PRDrawShadow::m_ColorTips, IdKind::Text);
    c.Field("m_PartsTips", &M3PRDrawShadow::m_PartsTips, IdKind::Text);
    c.Method("MoveFirstShadow", &M3PRDrawShadow::MoveFirstShadow);
}

void M3PRDrawShadow::InitOnce()
{
    LockBase::InitOnce();
    // Init records each part's resting pose, so it has to run before DOScaleBig below moves one of
    // them.
    for (int part = 0; part < std::ssize(m_M3PRDrawShadowItem); ++part)
        m_M3PRDrawShadowItem[part]->Init(this, part, m_BrushColor);

    const int parts = static_cast<int>(m_M3PRDrawShadowItem.size());
    // With four parts the index is held between -1 and 4, where 4 is a valid state: all parts are
    // done.
    m_ShadowIndex = std::clamp(LoadValue("m_ShadowIndex").value_or(-1), -1, parts);
    m_ChooseIndex = LoadValue("m_ChooseIndex").value_or(-1);
    // A stored colour outside the palette becomes no colour; clamping it would pick one that
    // nobody chose.
    if (m_ChooseIndex < -1 || m_ChooseIndex >= std::ssize(m_BrushColor))
        m_ChooseIndex = -1;
    if (!IsColouring())
        return;
    if (m_ChooseIndex >= 0)
        ShowBrushColour(m_ChooseIndex);
    m_M3PRDrawShadowItem[m_ShadowIndex]->DOScaleBig();
}

bool M3PRDrawShadow::IsWon() const
{
    return m_ShadowIndex >= std::ssize(m_M3PRDrawShadowItem);
}

void M3PRDrawShadow::MoveFirstShadow()
{
    // Once the index has left -1 this does nothing, so a repeated call cannot throw the colouring
    // back to the first part. LockOpen relies on that.
    if (m_ShadowIndex >= 0 || m_M3PRDrawShadowItem.empty())
        return;
    m_ShadowIndex = 0;
    SaveValue("m_ShadowIndex", m_ShadowIndex);
    m_M3PRDrawShadowItem.front()->DOScaleBig();
}

void M3PRDrawShadow::ShowBrushColour(int colour)
{
    if (m_BrushPointImage) {
        // The sprite list may be shorter than the palette; the tip then keeps its sprite and
        // changes only its tint. The colour itself must lie within the palette, since at throws
        // otherwise.
        if (colour < std::ssize(m_BrushPointSprite))
            m_BrushPointImage->SetSprite(m_BrushPointSprite[colour]);
        m_BrushPointImage->SetColor(m_BrushColor.at(colour).WithAlpha(0));
        Move(tween::Fade(m_BrushPointImage, 1, kShow));
    }
    for (const Ref<M3PRDrawShadowItem>& part : m_M3PRDrawShadowItem)
        part->SetMyKey(colour);
}

Outcome M3PRDrawShadow::Btn_TriggerClick(int colour)
{
    if (!IsColouring() || colour < 0 || colour >= std::ssize(m_BrushColor))
        return Outcome::Refused;
    // The colour's name is shown even when the brush is not selected; only taking the colour needs
    // the brush.
    if (colour < std::ssize(m_ColorTips))
        ShowTop(m_ColorTips[colour]);
    if (!Bag::Instance || !Bag::Instance->ItemIsSelect(kBrush))
        return Outcome::Refused;

    m_ChooseIndex = colour;
    SaveValue("m_ChooseIndex", colour);
    // The areas take the colour at once; only the brush's tip waits for the brush to reach the dish.
    for (const Ref<M3PRDrawShadowItem>& part : m_M3PRDrawShadowItem)
        part->SetMyKey(colour);
    if (m_BrushTrans && colour < std::ssize(m_Triggers)) {
        m_BrushTrans->SetActive(true);
        if (const Ref<Image> cursor = m_BrushTrans->GetComponent<Image>()) {
            cursor->SetAlpha(0);
            Move(tween::Fade(cursor, 1, 500ms));
        }
        const Vec3 dish = m_Triggers[colour]->GetNode().WorldPosition();
        tween::Complete(m_BrushTrans);
        // The brush keeps its own z and takes only x and y from the dish, so its depth does not
        // change.
        Move(tween::MoveWorld(m_BrushTrans, {dish.x, dish.y, m_BrushTrans->WorldPosition().z}, kShow)
                 .OnComplete({this, [this, colour] { ShowBrushColour(colour); }}));
    } else {
        ShowBrushColour(colour);
    }
    // A colour is no move: only the painting is judged.
    return Outcome::Refused;
}

void M3PRDrawShadow::NextMoveShadow(int part)
{
    if (part < 0 || part >= std::ssize(m_M3PRDrawShadowItem))
        return;
    // With three parts, finishing part 1 stores 2 and brings part 2 forward; finishing part 2
    // stores 3, which ends the colouring and leads on to the unlock.
    m_M3PRDrawShadowItem[part]->DOScaleNormal();
    m_ShadowIndex = part + 1;
    // The last part is kept too, so that a quit before the unlock still opens the lock with the pop.
    SaveValue("m_ShadowIndex", m_ShadowIndex);
    if (IsColouring()) {
        if (m_ShadowIndex < std::ssize(m_PartsTips))
            ShowTop(m_PartsTips[m_ShadowIndex]);
        m_M3PRDrawShadowItem[m_ShadowIndex]->DOScaleBig();
        return;
    }
    // With the flag cleared, LockOpen goes straight to the base class instead of looking for a
    // part to finish.
    m_IsSkip = false;
    EqualsLockOpen();
}

void M3PRDrawShadow::ShowName() const
{
    if (IsColouring() && m_ShadowIndex < std::ssize(m_PartsTips))
        ShowTop(m_PartsTips[m_ShadowIndex]);
}

// Opens the lock outright unless a skip is under way on an unsolved lock. In that case it
// completes just the forward part, and the index moves on later, when that part's completion calls
// NextMoveShadow.
void M3PRDrawShadow::LockOpen()
{
    if (!m_IsSkip || IsSolved())
        return LockBase::LockOpen();
    // A skip finishes the part that is forward, from the first if none is yet.
    MoveFirstShadow();
    if (!IsColouring())
        return LockBase::LockOpen();
    const bool isLast = m_ShadowIndex == std::ssize(m_M3PRDrawShadowItem) - 1;
    const Ref<M3PRDrawShadowItem> part = m_M3PRDrawShadowItem[m_ShadowIndex];
    // More parts remain, so this skip is used up here and the skip component is refreshed a second
    // later for the next one. On the last part the flag stays set until NextMoveShadow clears it.
    if (!isLast) {
        m_IsSkip = false;
        DelayAction(1s, {this, [this] {
                             if (const Ref<ComponentSkip> skip = GetComponent<ComponentSkip>())
                                 skip->ComponentRefresh();
                         }});
    }
    part->SetComplete();
}

} // namespace lk
