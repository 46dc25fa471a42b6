#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Image;
struct Sprite;

// A flower of Granny He's vase table: one lying on the table, or one standing in a vase's slot.
class M2SIFlowerItem : public Component {
public:
    static void Describe(Class<M2SIFlowerItem>& c);

    // With no picture it shows nothing, as an empty slot does.
    void Init(int index, int value, std::shared_ptr<Sprite> sprite);
    // Back where it lay at set-up, turned as it was.
    void ResetPoint();
    // That, and shown, the right way round and taking taps.
    void ResetAll();
    void InVisiable();
    void SetPicture(std::shared_ptr<Sprite> sprite);

    Ref<Image> m_FlowerImage;
    // On the table, its place there; in a slot, the table flower that it holds.
    int m_Index = -1;
    // Its number of petals, the value that it adds to a vase.
    int m_Key = 0;
    Vec2 m_FlowerInitPost{0};
    float m_FlowerInitRotation = 0;
};

} // namespace lk
