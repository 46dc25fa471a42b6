/*
 * Opens the popup in two stages: a routine waits for verification and a short delay, builds it
 * from its prefab and hands it the texts, then the picture follows by web request. SetData has to
 * come before Start, which reads the picture's address that SetData stored. Closing goes through
 * PromotionHooks, as opening does.
 */
#include "services/promotion/Pop_SelfAD.h"

#include "core/dispatch/DelayCallAction.h"
#include "data/DataHooks.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/system/Device.h"
#include "engine/system/WebRequest.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/promotion/PromotionHooks.h"

namespace lk {

namespace {

constexpr Seconds kDelay = 5s;
constexpr Seconds kPictureTimeout = 30s;

// Takes the promotion by value: the routine outlives its caller, so a reference could dangle
// across the waits.
Routine OpenOnceVerified(Promotion promotion)
{
    co_await Until{DataHooks::Get().isAuth};
    co_await kDelay;
    const Ref<Node> popup = Resources::Load<Prefab>("Prefab/Pop_SelfAD")->Instantiate();
    PromotionHooks::addChild(popup);
    popup->GetComponent<Pop_SelfAD>()->SetData(promotion);
}

// Throws when the download failed or is no picture.
std::shared_ptr<Sprite> ToSprite(const WebResponse& response)
{
    if (response.Failed())
        throw std::runtime_error(response.error);
    const auto texture = Texture::Create(Bitmap::Decode(std::as_bytes(std::span(response.body))));
    return std::make_shared<Sprite>(Sprite{.name = "SelfAD", .texture = texture, .size = texture->Size()});
}

} // namespace

void Pop_SelfAD::Describe(Class<Pop_SelfAD>& c)
{
    c.Field("m_AppName", &Pop_SelfAD::m_AppName);
    c.Field("m_AdImage", &Pop_SelfAD::m_AdImage);
    c.Method("Btn_DownApp", &Pop_SelfAD::Btn_DownApp);
    c.Method("Btn_Close", &Pop_SelfAD::Btn_Close);
}

void Pop_SelfAD::OpenSelfAD(Promotion promotion)
{
    // A promotion with a name and a picture but an empty downUrl ends here, before a routine is
    // started.
    if (!promotion.appName.empty() && !promotion.imageUrl.empty() && !promotion.downUrl.empty())
        DelayCallAction::Instance()->StartRoutine(OpenOnceVerified(std::move(promotion)));
}

void Pop_SelfAD::SetData(const Promotion& promotion)
{
    m_AppName->SetText(promotion.appName);
    m_DownUrl = promotion.downUrl;
    m_AdImageUrl = promotion.imageUrl;
}

void Pop_SelfAD::Start()
{
    if (!m_AdImageUrl.empty())
        WebRequest{.url = m_AdImageUrl, .timeout = kPictureTimeout}.Send({this, &Pop_SelfAD::ShowPicture});
}

void Pop_SelfAD::ShowPicture(const WebResponse& response)
{
    try {
        m_AdImage->SetSprite(ToSprite(response));
        // Reached only when ToSprite has not thrown, so after a failed download the image keeps
        // the colour it had.
        m_AdImage->SetColor({1, 1, 1, 1});
    } catch (const std::exception& error) {
        LogWarning("The promotion's picture cannot be shown: {}", error.what());
    }
}

void Pop_SelfAD::Btn_DownApp()
{
    // Comes before Btn_Close, because m_DownUrl belongs to the popup that is given up there.
    Device::OpenURL(m_DownUrl);
    Btn_Close();
}

void Pop_SelfAD::Btn_Close()
{
    PromotionHooks::removeChild(this);
}

} // namespace lk
