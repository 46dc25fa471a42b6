/*
 * Shows a remark on a plate and places the banner under its parent's top edge. Awake records the
 * starting position and plate height, which SetText and StandBelow later use as limits, so it has
 * to run before them.
 */
#include "ui/UITopFloatText.h"

#include "engine/anim/Animator.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

namespace lk {

namespace {

constexpr float kGap = 8;

} // namespace

void UITopFloatText::Describe(Class<UITopFloatText>& c)
{
    c.Field("m_Text", &UITopFloatText::m_Text);
    c.Field("m_Plate", &UITopFloatText::m_Plate);
    c.Field("_Animator", &UITopFloatText::m_Animator);
    c.Method("Show", &UITopFloatText::Show, IdKind::Text);
}

void UITopFloatText::Awake()
{
    Instance = this;
    m_RestY = GetNode().AnchoredPosition().y;
    m_LeastHeight = m_Plate->Size().y;
}

void UITopFloatText::ShowText(const std::string& text)
{
    if (Instance)
        Instance->Show(text);
}

void UITopFloatText::Show(const std::string& text) const
{
    SetText(text);
    m_Animator->Play("Play");
}

void UITopFloatText::SetText(const std::string& text) const
{
    m_Text->SetText(LanguageMgr::GetText(text));
    // With a plate of 60 and a text box of 40 the margins are 20, so words 70 high give a plate of
    // 90.
    const float margins = m_Plate->Size().y - m_Text->GetNode().Size().y;
    m_Plate->SetSize({m_Plate->Size().x, std::max(m_LeastHeight, m_Text->PreferredHeight() + margins)});
}

void UITopFloatText::StandBelow(Ref<Node> above) const
{
    Node& banner = GetNode();
    float y = m_RestY;
    if (above) {
        const Rect bounds = above->WorldBounds();
        const Node& parent = *banner.Parent();
        // If the parent's top is at 500 and the node's bottom at 380, y becomes 380 - 500 - 8 =
        // -128. Taking the minimum means the banner only ever moves down from its rest position.
        if (const std::optional<Vec2> bottom = parent.WorldToLocal({bounds.Centre().x, bounds.min.y}))
            y = std::min(y, bottom->y - parent.LocalRect().max.y - kGap);
    }
    banner.SetAnchoredPosition({banner.AnchoredPosition().x, y});
}

} // namespace lk
