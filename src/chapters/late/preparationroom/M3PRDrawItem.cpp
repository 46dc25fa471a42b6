/*
 * Lets one area be painted in the brush's colour and completes it when a stroke ends with the area
 * covered and that colour equal to m_Key. The palette, the brush colour and the permission to
 * paint are set from outside; OnPointerDown checks them before it begins a stroke, and OnPointerUp
 * judges it. m_IsPainting links the two, so a release without an accepted press judges nothing.
 */
#include "chapters/late/preparationroom/M3PRDrawItem.h"

#include "chapters/late/preparationroom/M3PRDrawShadowItem.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr const char* kPatternSeen = "OpenM3PRPaper";

} // namespace

void M3PRDrawItem::Describe(Class<M3PRDrawItem>& c)
{
    c.Field("m_Key", &M3PRDrawItem::m_Key);
}

// An index outside the palette gives no colour, which covers the -1 of a brush that has none yet.
std::optional<Color> M3PRDrawItem::ColourOf(int index) const
{
    if (index < 0 || index >= std::ssize(m_BrushColor))
        return std::nullopt;
    return m_BrushColor[index];
}

void M3PRDrawItem::BaseInit()
{
    OperationEraser::BaseInit();
    if (IsComplete())
        ShowFinished();
}

void M3PRDrawItem::ShowFinished()
{
    if (m_moveItem)
        m_moveItem->SetActive(false);
    if (!m_CompleteItem)
        return;
    m_CompleteItem->SetActive(true);
    if (const std::optional<Color> own = ColourOf(m_Key))
        m_CompleteItem->SetColor(*own);
}

void M3PRDrawItem::OnPointerDown(const PointerEvent& event)
{
    if (IsComplete())
        return ShowTop("T3_0_1");
    if (IsCompleting())
        return;
    if (!GameDataMgr::IsDo(kPatternSeen))
        return StartChat("C3_075");

    const std::optional<Color> brush = ColourOf(m_SetMyKey);
    if (IsItemSelect(true) && m_IsDraw && brush) {
        // Stored at the press, so the stroke is judged by the colour it began with.
        m_MyKey = m_SetMyKey;
        GetComponent<Image>()->SetColor(*brush);
        if (m_moveItem) {
            m_moveItem->SetActive(true);
            m_moveItem->SetColor(*brush);
        }
        m_IsPainting = true;
        BeginStroke();
        OnDrag(event);
        return;
    }
    if (m_IsDraw && IsItemSelect(false)) {
        ShowTop("T3_0_3");
        if (m_moveItem)
            m_moveItem->SetActive(true);
    }
    m_FailCall();
}

void M3PRDrawItem::OnDrag(const PointerEvent& event)
{
    if (m_IsDraw)
        OperationEraser::OnDrag(event);
}

void M3PRDrawItem::OnPointerUp(const PointerEvent&)
{
    // The exchange clears the flag even when m_isEnter then ends the call, so one press is judged
    // at most once.
    if (!std::exchange(m_IsPainting, false) || !m_isEnter)
        return;
    const bool covered = EndStroke();
    if (covered && m_MyKey == m_Key)
        CompleteTween({this, [this] { ShowFinished(); }});
}

} // namespace lk
