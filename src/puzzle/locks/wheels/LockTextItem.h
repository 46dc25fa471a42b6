#pragma once

#include "puzzle/locks/wheels/LockWheel.h"

namespace lk {

class Text;

// A wheel of texts.
class LockTextItem : public LockWheel {
public:
    static void Describe(Class<LockTextItem>& c);

    // Shows value 0.
    void Init(bool slides, Vec2 itemSpace);
    Tween MoveText(int index, Vec2 itemSpace) { return SlideTo(index, itemSpace); }

    const std::string& TextOf(int index) const { return m_TextValue.at(index); }

private:
    void Draw(int index) override;

    std::vector<std::string> m_TextValue;
    // The value shown, and the next.
    std::vector<Ref<Text>> m_Text;
};

} // namespace lk
