#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace lk {

class Button;
class Image;
class M2SIFlowerItem;
class OutlineEx;
struct Sprite;

// One of Granny He's vases, holding two flowers. A round vase counts the sum of their petals, a narrow-waisted one
// their difference; little figures on it show the number that it wants.
class M2SIVaseItem : public Component {
public:
    static void Describe(Class<M2SIVaseItem>& c);

    void Init(int index, int value, Callback<int> call);
    int GetFigureNumber() const;
    // The first empty slot; -1 when the vase is full.
    int GetFlowerArrangement() const;
    bool IsFetchOutFlower(int slot) const { return slot >= 0 && slot < 2 && m_Mykey[slot] > 0; }
    // Puts a table flower into the first empty slot, with its picture in the vase. Answers the slot, or -1.
    int PutInFlowerArrangement(const M2SIFlowerItem& flower, std::shared_ptr<Sprite> sprite);
    // Empties a slot at once.
    void VaseReset(int slot);
    // Shows a flower in a slot at once, standing down in the vase.
    void SetFlower(int slot, std::shared_ptr<Sprite> sprite);
    void SetFlowerComplete(const std::vector<std::shared_ptr<Sprite>>& sprites);
    void SetChoose(bool chosen);
    int GetValue() const { return m_Value; }
    bool IsComplete() const { return GetFigureNumber() == m_Value; }
    void Btn_TouchTriggerClick(int index);
    void FlowerInVisiable() {}
    void SetMyKeyForKey() {}

    // The slots' flowers, 0 for an empty slot.
    std::array<int, 2> m_Mykey{};
    std::vector<Ref<M2SIFlowerItem>> m_FlowerItem;
    std::vector<Ref<Image>> m_MainFlowerImage;
    Ref<OutlineEx> m_OutlineEx;
    Ref<Button> m_VaseButton;
    int m_Value = 0;
    bool m_IsAdd = false;
    int m_Index = 0;

private:
    void ShowSlot(int slot, const std::shared_ptr<Sprite>& sprite, bool drops);

    Callback<int> m_VaseCall;
    std::vector<Ref<Image>> m_FigureNumberImage;
    std::vector<Ref<Image>> m_FigureShadowNumberImage;
    std::vector<Vec2> m_SlotStart;
};

} // namespace lk
