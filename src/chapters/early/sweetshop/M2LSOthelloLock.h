#pragma once

#include "chapters/early/sweetshop/TwoColourBoard.h"
#include "puzzle/locks/LockBase.h"

namespace lk {

// Black and white tops on a board chalked on the shop step. A tap on an empty square sets a white top, a second a
// black one, a third clears it; the tops that were there at first stay put. Fill the board so that no row or column
// has three of a colour side by side, each has as many white as black, and no two are alike. The first rule that a
// line breaks is shown at once on its squares.
//
// One of four boards is drawn, its given tops either where the scene puts them or at random squares, and kept.
class M2LSOthelloLock : public LockBase {
public:
    static void Describe(Class<M2LSOthelloLock>& c);

    void LockOpen() override;
    void LockReset() override;

    TwoColourBoard Board() const;
    // The filled board of the drawn puzzle. Any other that keeps the rules opens the lock too.
    const Key& Solution() const { return m_Keys.at(m_CurrIndex).Array; }
    void InitSprite();
    // The lines that break a rule now, and their squares that may be tapped.
    std::vector<int> GetErrorIndex() const;
    std::vector<int> GetErrorIndex(const std::vector<int>& lines) const;

    int m_CurrIndex = 0;

protected:
    void RandomInit() override;
    void OpenInit() override;
    void CloseInit() override;
    Outcome Btn_TriggerClick(int cell) override;
    bool IsWon() const override;

private:
    enum class Cheer { None, Playing, Played };

    bool RestoreBoard();
    void DrawBoard();
    void ShowErrors();
    Routine RowsTurnOver();
    Ref<Image> PartOf(int cell, std::string_view part) const;

    int m_Row = 6;
    int m_List = 6;
    std::vector<CustomArrays> m_Keys;
    std::vector<CustomArrays> m_InitKeys;
    std::vector<int> m_FixedKey;
    std::vector<std::shared_ptr<Sprite>> m_Sprites;
    std::vector<Ref<Image>> m_SpriteImage;
    std::vector<Ref<Image>> m_MainSpriteImage;

    Cheer m_Cheer = Cheer::None;
};

} // namespace lk
