#pragma once

#include "puzzle/locks/LockBase.h"
#include "puzzle/locks/dragging/JigsawPart.h"

namespace lk {

// The pieces of something broken. Drag each to where it belongs, and it stays; put them all back.
class LockJigsawBase : public LockBase {
public:
    static void Describe(Class<LockJigsawBase>& c);

    void ChargeCorrect();
    void LockOpen() override;

    std::vector<Ref<JigsawPart>> m_Parts;
    // A piece is there only once the flag "Set" + lock + piece has been stored.
    bool m_NeedSetAll = false;

private:
    void InitOnce() override;
    bool IsWon() const override;

    void RaiseLoosePieces() const;
};

} // namespace lk
