#pragma once

#include "engine/scene/Component.h"
#include "services/promotion/SelfADCfgs.h"

namespace lk {

class Image;
class Text;
struct WebResponse;

// Shows another app of the maker: its name, a picture from the web, and the way to its store page.
class Pop_SelfAD : public Component {
public:
    static void Describe(Class<Pop_SelfAD>& c);

    // Opens a few seconds after the player is verified; never for a promotion that lacks one of its texts.
    static void OpenSelfAD(Promotion promotion);
    void SetData(const Promotion& promotion);

private:
    void Start() override;
    void ShowPicture(const WebResponse& response);
    void Btn_DownApp();
    void Btn_Close();

    Ref<Text> m_AppName;
    Ref<Image> m_AdImage;
    std::string m_DownUrl;
    std::string m_AdImageUrl;
};

} // namespace lk
