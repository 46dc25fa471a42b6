#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
struct Sprite;

// A speaker's portrait and its faces.
class Role : public Component {
public:
    static void Describe(Class<Role>& c);

    // A face that it does not have leaves the one it wears.
    void SetFace(int index);
    void SetGray(bool gray);

private:
    Ref<Image> m_Role;
    std::vector<std::shared_ptr<Sprite>> m_FaceSprite;
};

} // namespace lk
