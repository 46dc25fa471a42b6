#include "chapters/early/sweetshop/M2_Item34.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace lk {

void M2_Item34::Describe(Class<M2_Item34>& c)
{
    c.Field("m_TreasureImage", &M2_Item34::m_TreasureImage);
    c.Field("m_TreasureSprite", &M2_Item34::m_TreasureSprite);
    c.Field("m_ItemColor", &M2_Item34::m_ItemColor);
    c.Field("m_Positon", &M2_Item34::m_Positon);
}

void M2_Item34::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    DrawTreasures();
}

// The drawing may have been taken before the stall drew its order, so it looks again each time it is shown.
void M2_Item34::OnOpen()
{
    BagPopBase::OnOpen();
    DrawTreasures();
}

} // namespace lk
