#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
class LayoutElement;
class SizeFitter;
class Text;
struct Sprite;

// One message of a phone thread: the speaker's picture and name, and a bubble that grows around the text.
class ChatBubble : public Component {
public:
    static void Describe(Class<ChatBubble>& c);

    void Init(const std::string& text) { RefreStrNow(text); }
    void RefreStrNow(const std::string& text);
    // Typing dots, until the text arrives.
    void PlayWaitAnim();

    void SetName(const std::string& name) const;
    void SetIcon(std::shared_ptr<Sprite> icon) const;
    void SetSendFaile() const;

    // The height of the row, by its text or by its picture area.
    void SetHeightStr() const;
    void SetHeightImg() const;

private:
    Routine WaitAnim(Seconds cycle);
    void FitAround(const std::string& text) const;

    Ref<LayoutElement> m_Content;
    Ref<Image> m_Icon;
    Ref<SizeFitter> m_BubbleBg;
    Ref<Text> m_NameText;
    Ref<Text> m_Text;
    Ref<Node> m_Img;
    Ref<Node> m_SendFailIcon;
    float m_MaxWidth = 0;
    RoutineHandle m_C;
    // The font size that the dots stand in for.
    std::optional<int> m_WordsSize;
};

} // namespace lk
