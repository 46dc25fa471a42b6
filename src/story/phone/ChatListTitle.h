#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
class Text;
struct Sprite;

// A row of the phone's chat list.
class ChatListTitle : public Component {
public:
    static void Describe(Class<ChatListTitle>& c);

    // Each is a text id or a finished text.
    void SetTitle(const std::string& title, const std::string& subtitle) const;
    // True shows the unread mark.
    void SetRead(bool marked) const;
    void SetIcon(std::shared_ptr<Sprite> icon) const;

private:
    Ref<Text> m_NameText;
    Ref<Text> m_SubheadingText;
    Ref<Node> m_ReadImage;
    Ref<Image> m_IconImage;
};

} // namespace lk
