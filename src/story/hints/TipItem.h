#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Button;
class Image;
class Text;
struct Sprite;

// An entry of a list of hints: a picture, a name and, until it is bought, a price.
class TipItem : public Component {
public:
    static void Describe(Class<TipItem>& c);

    void InitTip(std::shared_ptr<Sprite> sprite, std::string nameId, std::optional<int> price = {});
    void RefershName();
    void UnLockTip();

    Ref<Button> m_Button;

private:
    void ShowPrice(bool shown);

    Ref<Image> m_Image;
    Ref<Text> m_NameText;
    Ref<Text> m_ConsumeText;
    Ref<Image> m_GoldBg;
    std::string m_NameId;
};

} // namespace lk
