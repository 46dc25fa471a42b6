/*
 * Fills one entry of the hint list and switches its price on or off; the name is looked up by an
 * id that is kept, so RefershName can set it again in another language.
 */
#include "story/hints/TipItem.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"

namespace lk {

void TipItem::Describe(Class<TipItem>& c)
{
    c.Field("m_Image", &TipItem::m_Image);
    c.Field("m_NameText", &TipItem::m_NameText);
    c.Field("m_ConsumeText", &TipItem::m_ConsumeText);
    c.Field("m_GoldBg", &TipItem::m_GoldBg);
    c.Field("m_Button", &TipItem::m_Button);
}

void TipItem::InitTip(std::shared_ptr<Sprite> sprite, std::string nameId, std::optional<int> price)
{
    m_Image->SetSprite(std::move(sprite));
    m_NameId = std::move(nameId);
    RefershName();
    m_ConsumeText->SetText(price ? std::to_string(*price) : "");
    // Goes by whether a price was given, so a price of 0 is still shown.
    ShowPrice(price.has_value());
    SetActive(true);
}

void TipItem::RefershName()
{
    m_NameText->SetText(LanguageMgr::GetText(m_NameId));
}

void TipItem::UnLockTip()
{
    ShowPrice(false);
}

void TipItem::ShowPrice(bool shown)
{
    // Only the drawing is switched off; the text keeps the old price.
    m_ConsumeText->SetEnabled(shown);
    m_GoldBg->SetEnabled(shown);
}

} // namespace lk
