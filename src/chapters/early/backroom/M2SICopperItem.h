#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace lk {

class Image;
struct Sprite;

// One square coin of the coin box: four blocks around it, sides 0 to 3 anticlockwise from the top, each with a
// mark. The blocks are fixed on the coin, so a quarter turn carries each mark on to the next side.
class M2SICopperItem : public Component {
public:
    static void Describe(Class<M2SICopperItem>& c);

    void Init(std::span<const int> marks, std::span<const int> target, std::vector<std::shared_ptr<Sprite>> sprites);
    // A quarter turn. The marks move at once, and the coin follows; one still turning first comes to rest.
    Tween CopperDoRotate();
    // Shows on each block the mark of its side. Only right while the coin stands unturned.
    void UpdateText();
    void CopperReset();
    // The marks now become those that a reset goes back to.
    void SetInitKey();
    // Shows a mark, or nothing for a side without one, on block `block`.
    void ShowMark(int block, int mark);

    bool IsSolved() const { return m_MyKey == m_Key; }

    std::vector<int> m_MyKey;
    std::vector<int> m_Key;
    std::vector<Ref<Node>> m_MoveBlock;
    std::vector<Ref<Image>> m_TextImage;
    std::vector<std::shared_ptr<Sprite>> m_TextSprite;
    Ref<Node> m_RotateTrans;
    // Which block stands at each swap point now, and the side that each swap point is.
    std::vector<int> m_ChangeIndex;
    std::vector<int> m_ChangeKeyIndex;
    int m_Power = 90;
    std::vector<int> m_InitKey;
};

} // namespace lk
