/*
 * Runs a ring puzzle on PileRing, which judges and makes the moves, while the lock keeps the
 * counts in m_MyKey and draws them on two sets of images. RandomInit takes the stored start if the
 * answer can be reached from it, and otherwise saves one found by DrawStart. A tap works on a copy
 * of the counts, which is stored and shown only if the move is allowed.
 */
#include "chapters/late/passage3_1/M3P3_1SausageLock.h"

#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "engine/ui/graphics/Image.h"

namespace lk {
namespace {

constexpr int kStartMoves = 10;
// A ring whose every try ends in a dead end, or back at the answer, has scene data that cannot make a puzzle.
constexpr int kMostTries = 100;

void ShowPiles(const std::vector<CustomImageArrays>& hooks, std::span<const int> piles)
{
    for (int hook = 0; hook < std::ssize(hooks); ++hook) {
        const int count = hook < std::ssize(piles) ? piles[hook] : 0;
        const std::vector<Ref<Image>>& sausages = hooks[hook].ImageArray;
        for (int k = 0; k < std::ssize(sausages); ++k)
            sausages[k]->SetAlpha(k < count ? 1.0f : 0.0f);
    }
}

} // namespace

void M3P3_1SausageLock::Describe(Class<M3P3_1SausageLock>& c)
{
    c.Field("m_SausageImageArray", &M3P3_1SausageLock::m_SausageImageArray);
    c.Field("m_MainSausageImageArray", &M3P3_1SausageLock::m_MainSausageImageArray);
}

// Plays random allowed moves from the answer and keeps the result if a way back exists. One move
// cannot undo another, so the way back has to be searched for. With a limit of 4, hook 1 turns 2,
// 2, 2 into 1, 4, 1; hook 0 then gives 3, 3, 0, and hook 2 brings back 2, 2, 2.
std::optional<LockBase::Key> M3P3_1SausageLock::DrawStart(const PileRing& answer)
{
    for (int tries = 0; tries < kMostTries; ++tries) {
        PileRing ring = answer;
        int moves = 0;
        for (; moves < kStartMoves; ++moves) {
            std::vector<int> open;
            for (int hook = 0; hook < ring.Size(); ++hook) {
                if (!ring.Refuses(hook))
                    open.push_back(hook);
            }
            // A dead end: no hook takes a move, so this try starts again.
            if (open.empty())
                break;
            ring.TryMove(open[Random::Range(0, static_cast<int>(open.size()))]);
        }
        // Moves can cancel out, as those three do, so a full count of moves may still end on the
        // answer and leave nothing to solve.
        if (moves == kStartMoves && ring.piles != answer.piles && ring.Reaches(answer.piles))
            return ring.piles;
    }
    return std::nullopt;
}

void M3P3_1SausageLock::RandomInit()
{
    const std::string field = m_OperationName + "m_MyKey";
    std::optional<Key> start = GameDataMgr::GetIntArray(field);
    // The sizes are compared first, which spares the search for counts that could never equal the
    // answer.
    if (start && !(start->size() == m_Key.size() && PileRing{*start, m_MaxKey}.Reaches(m_Key))) {
        LogError("The stored start of {} does not fit its ring and is drawn again", m_OperationName);
        start.reset();
    }
    if (!start) {
        start = DrawStart({m_Key, m_MaxKey});
        if (start)
            GameDataMgr::SaveIntArray(field, *start);
        else
            LogError("{}: no start can be drawn from its answer", m_OperationName);
    }
    m_MyKey = start.value_or(m_MyKey);
    KeyLock::RandomInit();
}

Outcome M3P3_1SausageLock::Btn_TriggerClick(int hook)
{
    PileRing ring = Board();
    if (const std::optional<PileRing::Refusal> refusal = ring.Refuses(hook)) {
        ShowTop(*refusal == PileRing::Refusal::TooFull ? "T3_1_2" : "T3_1_3");
        return Outcome::Refused;
    }
    // Refuses has just passed the same counts, so this move goes through and its outcome needs no
    // test.
    ring.TryMove(hook);
    m_MyKey = ring.piles;
    Show(m_MyKey);
    return Outcome::Moved;
}

void M3P3_1SausageLock::Show(std::span<const int> key)
{
    ShowPiles(m_SausageImageArray, key);
    ShowPiles(m_MainSausageImageArray, key);
}

} // namespace lk
