#pragma once

#include "puzzle/locks/LockBase.h"

namespace lk {

class APChatPart;

// Packing the paper offerings into the iron bucket at the altar. Drag each offering in, and turn the one last moved
// a quarter at a time, until none touches another, the rim or the table outside: a touching one is orange-red.
// When the seven are in, a pair of paper shoes drops in from above, everything tumbles out again, and the eight must
// be packed. The stage reached is kept; where the pieces lie is not.
class APChatPuzzleLock : public LockBase {
public:
    static constexpr int kFirstStage = 7;

    static void Describe(Class<APChatPuzzleLock>& c);

    void OnOpen() override;
    void OnClose() override;
    void LockOpen() override;
    void LockReset() override;

    void Btn_ReversalX();
    void Btn_LeftRotation() {}
    void Btn_RightRotation() {}
    void SetChooseIndex(int index) { m_ChooseIndex = index; }

    // Opens the lock, or passes to the second stage, when no piece in play touches anything.
    void IsPuzzleComplete();

    // Pieces may be taken up: the lock is open on the screen, unsolved, and not laying the pieces out.
    bool TakesPieces() const;
    int Stage() const { return m_LockIndex; }
    int PiecesInPlay() const { return m_LockIndex + kFirstStage; }
    const std::vector<Ref<APChatPart>>& Parts() const { return m_Parts1; }
    int Chosen() const { return m_ChooseIndex; }
    bool IsLayingOut() const { return m_IsLayingOut; }

protected:
    void InitOnce() override;
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    // The pieces judge themselves, by their contacts; no key is ever compared.
    bool IsWon() const override { return false; }

private:
    Routine NextStage();
    // The pieces lie out for the stage, and take moves again.
    void StageLaidOut();
    Ref<APChatPart> Last() const;

    std::vector<Ref<APChatPart>> m_Parts1;
    int m_ChooseIndex = 0;
    int m_LockIndex = 0;
    bool m_IsLayingOut = false;
    bool m_IsShown = false;
};

} // namespace lk
