/*
 * Runs a token board in two phases. While an item in m_useOperationItem is incomplete, a tap on an
 * empty slot sets its token there; once all are in, a tap slides a token as TileBoard allows.
 * m_MyKey holds the token of each slot or kEmpty, and two sets of nodes, m_moveTrigger and
 * m_mainMoveTrigger, both show it.
 */
#include "chapters/late/viewingroom/M3VRWallCabinetLock2.h"

#include "data/records/GameDataMgr.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/operations/OperationItem.h"

namespace lk {
namespace {

constexpr Seconds kSlideTime = 200ms;

} // namespace

void M3VRWallCabinetLock2::Describe(Class<M3VRWallCabinetLock2>& c)
{
    c.Field("m_moveTrigger", &M3VRWallCabinetLock2::m_moveTrigger);
    c.Field("m_mainMoveTrigger", &M3VRWallCabinetLock2::m_mainMoveTrigger);
    c.Field("m_moveIndex", &M3VRWallCabinetLock2::m_moveIndex);
    c.Field("m_useOperationItem", &M3VRWallCabinetLock2::m_useOperationItem);
}

void M3VRWallCabinetLock2::RandomInit()
{
    KeyLock::RandomInit();
    // The tokens set in are the player's whether or not the lock keeps its moves, and so is the reset that holds them.
    const auto fits = [this](const Key& key) {
        // A saved key counts only if it has as many slots as the current one and each token has a
        // node; otherwise the key from the base stays.
        return key.size() == m_MyKey.size() && std::ranges::all_of(key, [this](int token) {
                   return token == kEmpty || (token >= 0 && token < std::ssize(m_moveTrigger));
               });
    };
    if (const std::optional<Key> placed = GameDataMgr::GetIntArray(m_OperationName + "m_MyKey");
        placed && fits(*placed))
        m_MyKey = *placed;
    if (const std::optional<Key> reset = GameDataMgr::GetIntArray(m_OperationName + "m_InitKey"); reset && fits(*reset))
        m_InitKey = *reset;
}

Ref<OperationItem> M3VRWallCabinetLock2::NextInsertion() const
{
    // Items go in by list order, and an empty result is what opens the sliding phase.
    for (const Ref<OperationItem>& item : m_useOperationItem) {
        if (!item->IsComplete())
            return item;
    }
    return {};
}

Outcome M3VRWallCabinetLock2::Btn_TriggerClick(int slot)
{
    if (slot < 0 || slot >= std::ssize(m_MyKey))
        return Outcome::Refused;
    if (const Ref<OperationItem> item = NextInsertion()) {
        // A token on its way in takes no second slot.
        if (item->IsCompleting())
            return Outcome::Refused;
        if (m_MyKey[slot] != kEmpty || !item->IsItemSelect(false)) {
            ShowTop("234");
            return Outcome::Refused;
        }
        // A token's number is its item's place in the list, so the third item sets token 2.
        const int token = static_cast<int>(std::ranges::find(m_useOperationItem, item) - m_useOperationItem.begin());
        item->OnPointerClick(true);
        m_MyKey[slot] = token;
        SaveKey("m_MyKey", m_MyKey);
        // The reset key moves along with each insertion; otherwise a reset would take out a token
        // whose item is already used.
        m_InitKey = m_MyKey;
        SaveKey("m_InitKey", m_MyKey);
        Show(m_MyKey);
        return Outcome::Moved;
    }

    TileBoard board = Board();
    // The target is read before TryMove changes the board. Afterwards that slot holds the token
    // that moved.
    const std::optional<int> target = board.Target(slot);
    if (board.TryMove(slot) == Outcome::Refused)
        return Outcome::Refused;
    m_MyKey = board.cells;
    const int token = m_MyKey[*target];
    const Vec2 place = m_Triggers.at(*target)->GetNode().AnchoredPosition();
    for (const auto* tokens : {&m_moveTrigger, &m_mainMoveTrigger}) {
        if (token < std::ssize(*tokens)) {
            // A slide still running on this token is finished first, so that two tweens do not
            // pull at one node.
            tween::Complete((*tokens)[token]);
            Move(tween::MoveAnchored((*tokens)[token], place, kSlideTime));
        }
    }
    return Outcome::Moved;
}

void M3VRWallCabinetLock2::Show(std::span<const int> key)
{
    for (const auto* tokens : {&m_moveTrigger, &m_mainMoveTrigger}) {
        // Tokens not yet in the key are hidden. The others are put straight on their slots,
        // without a slide.
        for (int token = 0; token < std::ssize(*tokens); ++token)
            (*tokens)[token]->SetActive(std::ranges::find(key, token) != key.end());
        for (int slot = 0; slot < std::ssize(key) && slot < std::ssize(m_Triggers); ++slot) {
            if (key[slot] >= 0 && key[slot] < std::ssize(*tokens))
                (*tokens)[key[slot]]->SetAnchoredPosition(m_Triggers[slot]->GetNode().AnchoredPosition());
        }
    }
}

} // namespace lk
