#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

class Image;

// The father's watch, held close: its screen blinks the alphabet board's word, letter by letter, then rests and
// starts again. Before the board has drawn its word the screen only rests.
class M44BAlphabetPop : public BagPopBase {
public:
    static void Describe(Class<M44BAlphabetPop>& c);

    void Init(std::span<const std::string> itemNames = {}) override;
    void OnOpen() override;
    void OnClose() override;

    const std::vector<int>& Key() const { return m_Key; }

private:
    void Blink();

    std::vector<Ref<Image>> m_Light;
    std::vector<int> m_Key;
    Sequence seq;
};

} // namespace lk
