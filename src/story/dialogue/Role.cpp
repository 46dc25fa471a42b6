/*
 * Changes the sprite and the tint of one portrait image.
 */
#include "story/dialogue/Role.h"

#include "engine/ui/graphics/Image.h"

namespace lk {

void Role::Describe(Class<Role>& c)
{
    c.Field("m_Role", &Role::m_Role);
    c.Field("m_FaceSprite", &Role::m_FaceSprite);
}

void Role::SetFace(int index)
{
    if (index < 0 || index >= std::ssize(m_FaceSprite)) {
        LogError("{} has no face {}", Name(), index);
        return;
    }
    m_Role->SetSprite(m_FaceSprite[index]);
    // Without this the new face would be drawn in the size of the one before it.
    m_Role->SetNativeSize();
}

void Role::SetGray(bool gray)
{
    constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
    m_Role->SetColor(gray ? kGray : kWhite);
}

} // namespace lk
