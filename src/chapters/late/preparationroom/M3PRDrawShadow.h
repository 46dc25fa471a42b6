#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class M3PRDrawShadowItem;
struct Sprite;

// A shadow puppet to be coloured part by part. One part at a time comes forward; a colour is taken from the dish
// with the brush, and the part's areas are painted each in its own colour, as the pattern on the wall gives them.
// When a part's areas are all done it goes back and the next comes forward; after the last the lock opens. Each skip
// finishes one part.
class M3PRDrawShadow : public LockBase {
public:
    static void Describe(Class<M3PRDrawShadow>& c);

    void LockOpen() override;
    // Bound to what starts the colouring: the first part comes forward, unless one already has.
    void MoveFirstShadow();
    // The part is done: it goes back, and the next comes forward.
    void NextMoveShadow(int part);
    // Says which part is being coloured.
    void ShowName() const;

    int ActivePart() const { return m_ShadowIndex; }
    int ChosenColour() const { return m_ChooseIndex; }
    const std::vector<Ref<M3PRDrawShadowItem>>& Parts() const { return m_M3PRDrawShadowItem; }

private:
    static constexpr const char* kBrush = "M3_Item29";

    void InitOnce() override;
    Outcome Btn_TriggerClick(int colour) override;
    bool IsWon() const override;

    bool IsColouring() const { return m_ShadowIndex >= 0 && m_ShadowIndex < std::ssize(m_M3PRDrawShadowItem); }
    void ShowBrushColour(int colour);

    std::vector<Color> m_BrushColor;
    Ref<Node> m_BrushTrans;
    Ref<Image> m_BrushPointImage;
    std::vector<std::shared_ptr<Sprite>> m_BrushPointSprite;
    int m_ChooseIndex = -1;
    std::vector<Ref<M3PRDrawShadowItem>> m_M3PRDrawShadowItem;
    int m_ShadowIndex = -1;
    std::vector<std::string> m_ColorTips;
    std::vector<std::string> m_PartsTips;
};

} // namespace lk
