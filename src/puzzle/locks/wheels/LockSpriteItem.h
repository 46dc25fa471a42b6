#pragma once

#include "puzzle/locks/wheels/LockWheel.h"

namespace lk {

class Image;
struct Sprite;

// A wheel of pictures, which its lock gives it.
class LockSpriteItem : public LockWheel {
public:
    using Pictures = std::vector<std::shared_ptr<Sprite>>;

    static void Describe(Class<LockSpriteItem>& c);

    // Shows value 0.
    void Init(bool slides, Vec2 itemSpace, Pictures pictures);
    Tween MoveImage(int index, Vec2 itemSpace) { return SlideTo(index, itemSpace); }
    void SetNativeSize();
    // Whether every picture that comes up is shown at its own size.
    void KeepNativeSize(bool keep) { m_IsNativeSize = keep; }

    const Pictures& GetPictures() const { return m_Sprite; }

protected:
    void Draw(int index) override;

    Pictures m_Sprite;

private:
    // The value shown, and optionally the next.
    std::vector<Ref<Image>> m_Image;
    bool m_IsNativeSize = false;
};

} // namespace lk
