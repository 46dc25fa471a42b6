#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class M3PRDrawShadow;
class M3PRJigsawItem;

// The coloured shadow puppet in pieces, to be dragged back onto its body. While the colouring is still going on it
// says which part is being coloured.
class M3PRJigsawShadow : public LockBase {
public:
    static void Describe(Class<M3PRJigsawShadow>& c);

    void OnOpen() override;
    void LockOpen() override;
    // A part has been dropped: the jigsaw opens once every part is in its place.
    void ChargeCorrect();

    const std::vector<Ref<M3PRJigsawItem>>& Parts() const { return m_Parts; }

private:
    void InitOnce() override;
    bool IsWon() const override;

    std::vector<Ref<M3PRJigsawItem>> m_Parts;
    Ref<M3PRDrawShadow> m_M3PRDrawShadow;
};

} // namespace lk
