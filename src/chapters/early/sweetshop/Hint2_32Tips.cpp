/*
 * Fills a hint when it is set up: the treasures are drawn by an inherited method, then each photo
 * slot looks up its key entry and shows the sprite that belongs to it.
 */
#include "chapters/early/sweetshop/Hint2_32Tips.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void Hint2_32Tips::Describe(Class<Hint2_32Tips>& c)
{
    c.Field("m_TreasureImage", &Hint2_32Tips::m_TreasureImage);
    c.Field("m_TreasureSprite", &Hint2_32Tips::m_TreasureSprite);
    c.Field("m_ItemColor", &Hint2_32Tips::m_ItemColor);
    c.Field("m_Positon", &Hint2_32Tips::m_Positon);
    c.Field("m_PhotoImage", &Hint2_32Tips::m_PhotoImage);
    c.Field("m_PhotoSprite", &Hint2_32Tips::m_PhotoSprite);
}

void Hint2_32Tips::TipsInit()
{
    DrawTreasures();
    UpdatePhoto();
}

void Hint2_32Tips::UpdatePhoto()
{
    for (std::size_t slot = 0; slot < m_PhotoImage.size(); ++slot) {
        const std::optional<int> photo = KeyAt(slot);
        // A slot without a sprite gets a null pointer here and is hidden.
        const std::shared_ptr<Sprite>* sprite = Entry(m_PhotoSprite, photo);
        m_PhotoImage[slot]->GetNode().SetActive(sprite != nullptr);
        if (sprite) {
            m_PhotoImage[slot]->SetSprite(*sprite);
            // The size follows the sprite, so it is set after it.
            m_PhotoImage[slot]->SetNativeSize();
        }
    }
}

} // namespace lk
