#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class Image;

// The box on the mother's dressing table, in the grey of twenty years ago. Its wooden pieces slide into the empty
// slot beside them, but not for the player's hand: once the mirror has shown what the silver was sold for, the box
// opens itself, piece by piece, in the order it remembers.
//
// The key holds the piece in each slot, or kEmpty.
class M4404BBoxLock : public LockBase {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Class<M4404BBoxLock>& c);

    // Starts the box opening itself.
    void PlayAnim();
    bool IsPlaying() const { return m_IsPlaying; }

    void LockOpen() override;
    void LockReset() override;

    // The empty slot that a piece in `slot` would slide to, if any.
    std::optional<int> TargetOf(const Key& key, int slot) const;

protected:
    void CloseInit() override;

private:
    Routine Script();
    void PlaceTokens();
    Vec2 SlotPosition(int slot) const;

    std::vector<Ref<Node>> m_moveTrigger;
    std::vector<std::string> m_moveIndex;
    std::vector<int> m_Step;
    int m_StepIndex = 0;
    Ref<Image> m_GrooveGroup;
    bool m_IsPlaying = false;
};

} // namespace lk
