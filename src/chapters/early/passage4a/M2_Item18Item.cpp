/*
 * Turns a digit into a pattern of three dots and shows it by switching the dots' nodes on or off.
 */
#include "chapters/early/passage4a/M2_Item18Item.h"

#include "engine/ui/graphics/Image.h"

namespace lk {

void M2_Item18Item::Describe(Class<M2_Item18Item>& c)
{
    c.Field("m_DotImage", &M2_Item18Item::m_DotImage);
}

std::array<bool, 3> M2_Item18Item::DotsOf(int value)
{
    switch (value) {
    case 0:
        return {true, true, true};
    case 1:
        return {false, false, true};
    case 2:
        return {false, true, true};
    case 3:
        return {true, false, false};
    case 5:
        return {false, true, false};
    // 4 has no case of its own and shows no dot, like the -1 that is passed for a panel without a
    // digit.
    default:
        return {false, false, false};
    }
}

void M2_Item18Item::SetKey(int value)
{
    // This also hides any dots past the third, which the loop below leaves alone.
    SetAllActive(false);
    const std::array<bool, 3> dots = DotsOf(value);
    for (std::size_t dot = 0; dot < dots.size() && dot < m_DotImage.size(); ++dot)
        m_DotImage[dot]->GetNode().SetActive(dots[dot]);
}

void M2_Item18Item::SetAllActive(bool active)
{
    for (const Ref<Image>& dot : m_DotImage)
        dot->GetNode().SetActive(active);
}

} // namespace lk
