/*
 * Runs a two-colour filling puzzle from its starting board to the opened lock. RandomInit restores
 * or draws that board and notes its fixed cells. Each tap builds a TwoColourBoard from m_MyKey and
 * m_FixedKey, lets it judge the move and takes its cells back, so InitSprite has to follow a
 * change of m_MyKey to keep the pictures true. m_Cheer steers the ending: LockOpen first sets the
 * rows turning, and the base lock opens when they finish or are cut short.
 */
#include "chapters/early/sweetshop/M2LSOthelloLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr int kPuzzles = 4;
// Of a hundred draws, those below this take the givens where the scene puts them.
constexpr int kSceneGivens = 34;
constexpr Seconds kTurnTime = 500ms;
constexpr Seconds kAfterTurns = 600ms;

} // namespace

void M2LSOthelloLock::Describe(Class<M2LSOthelloLock>& c)
{
    c.Field("m_Row", &M2LSOthelloLock::m_Row);
    c.Field("m_List", &M2LSOthelloLock::m_List);
    c.Field("m_Keys", &M2LSOthelloLock::m_Keys);
    c.Field("m_InitKeys", &M2LSOthelloLock::m_InitKeys);
    c.Field("m_Sprites", &M2LSOthelloLock::m_Sprites);
    c.Field("m_SpriteImage", &M2LSOthelloLock::m_SpriteImage);
    c.Field("m_MainSpriteImage", &M2LSOthelloLock::m_MainSpriteImage);
    c.Method("InitSprite", &M2LSOthelloLock::InitSprite);
}

// Set-up

void M2LSOthelloLock::RandomInit()
{
    if (!RestoreBoard())
        DrawBoard();
    m_Key = m_Keys.at(m_CurrIndex).Array;
    LockBase::RandomInit();
    // Taken from m_MyKey before any tap. Later on, the player's own tops would be counted as fixed
    // too.
    m_FixedKey.clear();
    for (int cell = 0; cell < std::ssize(m_MyKey); ++cell) {
        if (m_MyKey[cell] > 0)
            m_FixedKey.push_back(cell);
    }
}

// Only the starting board is kept, so a player who comes back finds the givens and nothing else.
bool M2LSOthelloLock::RestoreBoard()
{
    const int puzzle = LoadValue("m_CurrIndex").value_or(0);
    const std::optional<Key> board = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey");
    if (!board || puzzle < 0 || puzzle >= std::min<int>(kPuzzles, std::ssize(m_Keys)))
        return false;
    const Key& solution = m_Keys[puzzle].Array;
    if (board->size() != solution.size())
        return false;
    // Each filled cell has to agree with the solution, so a stored board that does not fit this
    // puzzle is turned down and RandomInit draws another. The members are written only after all
    // checks have passed.
    for (std::size_t cell = 0; cell < board->size(); ++cell) {
        if ((*board)[cell] != 0 && (*board)[cell] != solution[cell])
            return false;
    }
    m_CurrIndex = puzzle;
    m_MyKey = *board;
    return true;
}

void M2LSOthelloLock::DrawBoard()
{
    m_CurrIndex = Random::Range(0, std::min<int>(kPuzzles, std::ssize(m_Keys)));
    const Key& solution = m_Keys.at(m_CurrIndex).Array;
    const Key& scene = m_InitKeys.at(m_CurrIndex).Array;
    Key givens = scene;
    if (Random::Range(0, 100) >= kSceneGivens) {
        givens = GetNotRandom(static_cast<int>(solution.size()), static_cast<int>(solution.size()));
        // Cut to the length of the scene's list, so that both ways of choosing give the same
        // number of entries.
        givens.resize(scene.size());
    }
    m_MyKey.assign(solution.size(), 0);
    // The givens are cell numbers, not colours: an entry 7 copies solution[7] into cell 7, and
    // cells not listed stay 0.
    for (const int cell : givens)
        m_MyKey.at(cell) = solution.at(cell);
    SaveKey("m_MyKey", m_MyKey);
    SaveValue("m_CurrIndex", m_CurrIndex);
}

void M2LSOthelloLock::OpenInit()
{
    // Filled in before InitSprite, which draws whatever m_MyKey holds.
    m_MyKey = Solution();
    InitSprite();
    LockBase::OpenInit();
}

void M2LSOthelloLock::CloseInit()
{
    InitSprite();
    LockBase::CloseInit();
}

// The board

TwoColourBoard M2LSOthelloLock::Board() const
{
    TwoColourBoard board{m_Row, m_List, m_MyKey, std::vector<bool>(m_MyKey.size())};
    for (const int cell : m_FixedKey)
        board.fixed.at(cell) = true;
    return board;
}

Outcome M2LSOthelloLock::Btn_TriggerClick(int cell)
{
    // Once the rows have begun to turn, a tap may no longer change the solved board.
    if (m_Cheer != Cheer::None)
        return Outcome::Refused;
    TwoColourBoard board = Board();
    const Outcome outcome = board.TryMove(cell);
    m_MyKey = std::move(board.cells);
    // InitSprite hides every error mark, so ShowErrors has to come after it. The other way round
    // no mark would be seen.
    InitSprite();
    ShowErrors();
    return outcome;
}

bool M2LSOthelloLock::IsWon() const
{
    return !m_MyKey.empty() && Board().IsSolved();
}

std::vector<int> M2LSOthelloLock::GetErrorIndex() const
{
    return Board().OffendingLines();
}

std::vector<int> M2LSOthelloLock::GetErrorIndex(const std::vector<int>& lines) const
{
    return Board().OpenCellsOf(lines);
}

// The look

Ref<Image> M2LSOthelloLock::PartOf(int cell, std::string_view part) const
{
    const Ref<Node> node = m_Triggers.at(cell)->GetNode().Find(part);
    return node ? node->GetComponent<Image>() : Ref<Image>{};
}

void M2LSOthelloLock::InitSprite()
{
    // Without a starting key no cell is treated as fixed, and each one takes touches.
    const bool given = m_InitKey.has_value();
    for (int cell = 0; cell < std::ssize(m_MyKey); ++cell) {
        const int value = m_MyKey[cell];
        const Ref<Image> piece = m_SpriteImage.at(cell);
        piece->GetNode().SetActive(value > 0);
        // Colours 1 and 2 use sprites 0 and 1, while an empty cell hides its piece. The main
        // images may be fewer than the cells, hence the check on their number below.
        if (value > 0)
            piece->SetSprite(m_Sprites.at(value - 1));
        if (cell < std::ssize(m_MainSpriteImage)) {
            m_MainSpriteImage[cell]->GetNode().SetActive(value > 0);
            if (value > 0)
                m_MainSpriteImage[cell]->SetSprite(m_Sprites.at(value - 1));
        }

        const bool isFixed = given && m_InitKey->at(cell) != 0;
        if (const Ref<Image> mark = PartOf(cell, "fixed"))
            mark->GetNode().SetActive(isFixed);
        m_Triggers[cell]->SetRaycastTarget(!isFixed);
        if (const Ref<Image> lit = PartOf(cell, "bg"))
            lit->GetNode().SetActive(IsComplete());
        if (const Ref<Image> error = PartOf(cell, "Error"))
            error->GetNode().SetActive(false);
    }
}

void M2LSOthelloLock::ShowErrors()
{
    // The inner call finds the broken lines, the outer one turns them into cells.
    for (const int cell : GetErrorIndex(GetErrorIndex())) {
        if (const Ref<Image> error = PartOf(cell, "Error"))
            error->GetNode().SetActive(true);
    }
}

void M2LSOthelloLock::LockReset()
{
    // Reset has already ended the turning rows, and the board stays solved.
    if (m_Cheer != Cheer::None)
        return LockOpen();
    LockBase::LockReset();
    SetMyKeyToInitKey();
    InitSprite();
}

// Solving

// The rows turn over one after another, each coming back lit, before the lock gives way. Once they have begun they
// are the unlock: a second win, a Reset or a Skip only brings them to their end, and the lock opens once.
void M2LSOthelloLock::LockOpen()
{
    // While the rows are still moving, another call ends here. Once their movement has stopped, a
    // call made in the Playing state goes on to the finishing steps below.
    if (IsSolved() || (m_Cheer == Cheer::Playing && IsMoving()))
        return;
    // A skip before any row has turned fills in the solution here, then still starts the rows
    // below instead of opening at once.
    if (m_IsSkip || m_Cheer == Cheer::Playing) {
        m_MyKey = Solution();
        InitSprite();
    }
    if (m_Cheer == Cheer::None) {
        m_Cheer = Cheer::Playing;
        Move(RowsTurnOver());
        return;
    }
    // Cut short, or played to the end.
    m_Cheer = Cheer::Played;
    // Rows cut short can leave pieces squeezed to no width or cells unlit, so the final look is
    // set outright.
    for (int cell = 0; cell < std::ssize(m_MyKey); ++cell) {
        m_SpriteImage.at(cell)->GetNode().SetLocalScale(Vec3(1));
        if (const Ref<Image> lit = PartOf(cell, "bg"))
            lit->GetNode().SetActive(true);
    }
    LockBase::LockOpen();
}

Routine M2LSOthelloLock::RowsTurnOver()
{
    TouchBlock block(TouchBlock::Layer::Game);
    // Rows start 0.5 s apart. With six rows the last starts at 2.5 s, is squeezed flat by 3.0 s,
    // and grows back from 3.5 s to 4.0 s.
    for (int row = 0; row < m_List; ++row) {
        for (int column = 0; column < m_Row; ++column) {
            const int cell = row * m_Row + column;
            const Ref<Node> piece = &m_SpriteImage.at(cell)->GetNode();
            Move(tween::Scale(piece, Vec3(0, 1, 1), kTurnTime));
            MoveAfter(kTurnTime * 2, {this, [this, cell, piece] {
                                          if (const Ref<Image> lit = PartOf(cell, "bg"))
                                              lit->GetNode().SetActive(true);
                                          Move(tween::Scale(piece, Vec3(1), kTurnTime));
                                      }});
        }
        co_await kTurnTime;
    }
    // The loop ends one turn time after the last row began. With six rows that is 3.0 s, and 1.6 s
    // more leads to 4.6 s, which leaves 0.6 s of rest after the last piece is whole.
    co_await (kTurnTime * 2 + kAfterTurns);
    m_Cheer = Cheer::Played;
    block.Release();
    LockBase::LockOpen();
}

} // namespace lk
