#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
class Text;

namespace Zentor {

// Asks for a rating in stars.
class Pop_Rate : public Component {
public:
    static void Describe(Class<Pop_Rate>& c);

    // The callback gets the number of stars, and is not called when the player closes the popup.
    static void OpenRate(Callback<int> callback);

    void Btn_Star(int index);
    void Btn_Rate();
    void Btn_Close();

private:
    void Start() override { ShowStars(); }

    void ShowStars() const;

    Ref<Text> m_Title;
    Ref<Text> m_Info;
    Ref<Text> m_CancelText;
    Ref<Text> m_RateText;
    Ref<Node> m_RateBtn;
    std::vector<Ref<Image>> m_StarImgs;
    // Unlit and lit.
    Color m_color1{202 / 255.f, 208 / 255.f, 218 / 255.f, 1};
    Color m_color2{1, 217 / 255.f, 2 / 255.f, 1};
    int rateVal = 0;
    Callback<int> callBack;
};

} // namespace Zentor

} // namespace lk
