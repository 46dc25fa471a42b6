/*
 * Fits a chat bubble around its text and plays typing dots in the same text field until the words
 * arrive. RefreStrNow stops the dots, restores the font size, fits the bubble and only then sets
 * the row height, because each measurement relies on the step before it.
 */
#include "story/phone/ChatBubble.h"

#include "core/Log.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace lk {

namespace {

constexpr Seconds kTypingCycle = 2s;
constexpr int kTypingDots = 3;
constexpr int kTypingDotSize = 32;
constexpr float kRoomAroundText = 60;
constexpr float kRoomAroundPicture = 70;
constexpr float kSendFailInset = 92;

// Spaced dots, the way a phone shows that someone is typing.
std::string TypingDots(int count)
{
    std::string dots;
    for (int dot = 0; dot < count; ++dot)
        dots += dot == 0 ? "•" : " •";
    return dots;
}

} // namespace

void ChatBubble::Describe(Class<ChatBubble>& c)
{
    c.Field("m_Content", &ChatBubble::m_Content);
    c.Field("m_Icon", &ChatBubble::m_Icon);
    c.Field("m_BubbleBg", &ChatBubble::m_BubbleBg);
    c.Field("m_NameText", &ChatBubble::m_NameText);
    c.Field("m_Text", &ChatBubble::m_Text);
    c.Field("m_Img", &ChatBubble::m_Img);
    c.Field("m_SendFailIcon", &ChatBubble::m_SendFailIcon);
    c.Field("m_MaxWidth", &ChatBubble::m_MaxWidth);
    c.Method("RefreImgHeight", &ChatBubble::SetHeightImg);
}

void ChatBubble::PlayWaitAnim()
{
    // Only the first call reads the font size. A second one would find the size of the dots and
    // take it for that of the words.
    m_WordsSize = m_WordsSize.value_or(m_Text->FontSize());
    m_Text->SetFontSize(kTypingDotSize);
    m_C = StartRoutine(WaitAnim(kTypingCycle));
}

// The bubble keeps the size of all the dots, so that it does not shrink to a sliver around one.
Routine ChatBubble::WaitAnim(Seconds cycle)
{
    FitAround(TypingDots(kTypingDots));
    // The three dots have just set the width; with fitting off, it stays while their number
    // changes.
    m_BubbleBg->SetFitsWidth(false);
    // Counts 1, 2, 3, 1 and so on, each for a third of the cycle, about 667 ms. The loop never
    // ends by itself: RefreStrNow stops it through m_C.
    for (int dots = 1;; dots = dots % kTypingDots + 1) {
        m_Text->SetText(TypingDots(dots));
        co_await (cycle / kTypingDots);
    }
}

void ChatBubble::RefreStrNow(const std::string& text)
{
    m_C.Stop();
    if (m_WordsSize)
        m_Text->SetFontSize(*m_WordsSize);
    FitAround(text);
    SetHeightStr();
}

void ChatBubble::FitAround(const std::string& text) const
{
    m_Text->SetText(text);
    // Text up to the maximum width lets the background shrink to it. Anything wider pins the
    // background to m_MaxWidth.
    const bool isOneLine = m_Text->PreferredWidth() <= m_MaxWidth;
    Node& background = m_BubbleBg->GetNode();
    m_BubbleBg->SetFitsWidth(isOneLine);
    if (!isOneLine)
        background.SetSize({m_MaxWidth, background.Size().y});
    // Laid out at once, because SetHeightStr reads the background's size right afterwards.
    RebuildLayout(&background);
}

void ChatBubble::SetName(const std::string& name) const
{
    if (m_NameText)
        m_NameText->SetText(name);
}

void ChatBubble::SetIcon(std::shared_ptr<Sprite> icon) const
{
    m_Icon->SetSprite(std::move(icon));
}

void ChatBubble::SetSendFaile() const
{
    if (m_SendFailIcon)
        m_SendFailIcon->SetActive(true);
}

void ChatBubble::SetHeightStr() const
{
    m_Content->SetPreferredHeight(m_Text->PreferredHeight() + kRoomAroundText);
    if (m_SendFailIcon) {
        // The icon moves left as the bubble widens: a width of 300 gives x = -392.
        const float x = -kSendFailInset - m_BubbleBg->GetNode().Size().x;
        m_SendFailIcon->SetAnchoredPosition({x, m_SendFailIcon->AnchoredPosition().y});
    }
}

void ChatBubble::SetHeightImg() const
{
    const float height = m_Img->Size().y;
    m_Content->SetPreferredHeight(height + kRoomAroundPicture);
    Log::i(fmt::format("这张图片有这么高{}", height));
}

} // namespace lk
