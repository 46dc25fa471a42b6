#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;
struct Sprite;

// The altar's lanterns, each with a number on its tag. The numbers are this display's own drawn key, hung in the
// order of the books of room 1: lantern i shows the number of book (entry i of the books' answer). It takes no taps.
class M4ALanternLock : public LockBase {
public:
    static void Describe(Class<M4ALanternLock>& c);

protected:
    void RandomInit() override;

private:
    std::vector<Ref<Image>> m_LanternNumberImage;
    std::vector<std::shared_ptr<Sprite>> m_LanternSprite;
};

} // namespace lk
