/*
 * Solves whole families of locks whose answer can be read from the lock itself. Most solvers first
 * bring the lock to a known state, by clearing a keypad's entry, playing a begun sequence to its
 * end or emptying wrong slots, and then tap the answer in order. The lights are the exception:
 * their taps are calculated from the present pattern, so nothing is reset.
 */
#include "bot/solvers/KeySolvers.h"

#include "bot/solvers/Solvers.h"
#include "bot/walk/Walker.h"
#include "core/extensions/TextExtensions.h"
#include "engine/base/Utf8.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/sequences/LockSequenceBase.h"
#include "puzzle/locks/slots/LockSetItemBase.h"
#include "puzzle/locks/toggles/LockColorBase.h"
#include "puzzle/locks/toggles/LockImageShowBase.h"
#include "puzzle/locks/toggles/LockSpriteShowBase.h"
#include "puzzle/locks/toggles/ToggleLightLockBase.h"
#include "puzzle/locks/typing/KeyboardLock.h"
#include "puzzle/locks/typing/LockInputBase.h"
#include "puzzle/locks/typing/PasswordTextLock.h"
#include "puzzle/locks/wheels/LockEnglishDifferentBase.h"
#include "puzzle/locks/wheels/LockTextBase.h"
#include "puzzle/locks/wheels/PictureWheelLock.h"

#include <bitset>

namespace lk {
namespace {

// More taps than it takes to empty any entry.
constexpr int kLongestEntry = 32;

// The fold over the comma registers a separate solver for each type in the list.
template <class... Locks>
void AddCycling(Solvers& solvers)
{
    (solvers.Add<Locks>([](Player& player, const Locks& lock) { CycleEachTrigger(player, lock); }), ...);
}

void TapAnswer(Player& player, const LockBase& lock)
{
    for (const int trigger : lock.m_Key)
        TapTrigger(player, lock, trigger);
}

void SolveKeypad(Player& player, const LockInputBase& lock)
{
    player.WaitUntil([&] { return !lock.IsFlashing(); }, "the keypad to take keys");
    // Digits left from an earlier try would otherwise stand in front of the answer.
    if (!lock.Entry().empty())
        TapTrigger(player, lock, LockInputBase::kClearKey);
    for (const char digit : lock.needString)
        TapTrigger(player, lock, digit - '0');
    TapTrigger(player, lock, LockInputBase::kOkKey);
}

void SolveKeyboard(Player& player, const KeyboardLock& lock)
{
    WaitUntilStill(player, lock);
    // Without a key that erases, a wrong entry is wiped once it has been judged.
    const int eraser = std::max(lock.m_ClearIndex, lock.m_DeleteIndex);
    // An erasing key is the first choice, then OK, which has the entry judged. With neither, key 0
    // is tapped to fill the entry up until it is judged and wiped.
    const int key = eraser != KeyboardLock::kNoKey ? eraser : lock.m_IsTouchOK ? lock.m_OkIndex : 0;
    for (int taps = 0; taps < kLongestEntry && !lock.IsEmpty(); ++taps)
        TapTrigger(player, lock, key);

    TapAnswer(player, lock);
    if (lock.m_IsTouchOK)
        TapTrigger(player, lock, lock.m_OkIndex);
}

Ref<Node> ButtonBearing(const LockBase& lock, std::string_view letter)
{
    for (const Ref<Text>& text : lock.GetNode().GetComponentsInChildren<Text>()) {
        if (text->Name() == "Letter" && ToLower(text->GetText()) == ToLower(letter))
            return text->GetNode().Parent();
    }
    throw Stuck(fmt::format("{} has no button for '{}'", lock.Name(), letter));
}

void SolvePassword(Player& player, const PasswordTextLock& lock)
{
    if (!lock.m_CorrectKeys.empty())
        player.Tap(lock.Name() + "/Clear");
    // Goes by characters, not bytes, so a letter that takes two bytes in UTF-8 is still one tap.
    for (std::size_t i = 0; i < Utf8::Length(lock.m_Key1); ++i)
        player.Tap(ButtonBearing(lock, Utf8::Substring(lock.m_Key1, i, 1)));
}

// Taps commute and undo themselves, so finding which to make is Gaussian elimination over bits.
void SolveLights(Player& player, const ToggleLightLockBase& lock)
{
    using Bits = std::bitset<64>;
    // A set of taps together with the lights they switch between them; combining two by exclusive
    // or keeps both halves in step. Bits has room for 64 lights, and set throws beyond that.
    struct Combination {
        Bits lights;
        Bits taps;
    };
    const std::size_t count = lock.m_MyKey.size();

    // Entry i, where there is one, switches light i and none before it.
    std::vector<std::optional<Combination>> basis(count);
    // Clears the lights in rising order with the entries of the basis. Returns the first light
    // that is on and has no entry, or count once all are cleared.
    const auto reduce = [&](Combination& rest) {
        std::size_t light = 0;
        for (; light < count && (!rest.lights[light] || basis[light]); ++light) {
            if (rest.lights[light])
                rest = {rest.lights ^ basis[light]->lights, rest.taps ^ basis[light]->taps};
        }
        return light;
    };

    Combination wanted;
    for (std::size_t i = 0; i < count; ++i) {
        wanted.lights.set(i, lock.m_MyKey[i] != lock.m_Key.at(i));
        Combination tap{Bits().set(i), Bits().set(i)};
        for (const int wired : lock.m_meterBoxInfo.at(i).m_lightIndex)
            tap.lights.flip(wired);
        // A tap that reduces to nothing does only what taps already in the basis can do together,
        // so it is left out.
        if (const std::size_t first = reduce(tap); first < count)
            basis[first] = tap;
    }
    // Say tap 0 switches lights 0 and 1, tap 1 switches light 1, and only light 0 is wrong. Entry
    // 0 clears light 0 but brings up light 1, entry 1 clears that, and wanted.taps ends up holding
    // both taps.
    if (reduce(wanted) < count)
        throw Stuck("No taps lead to the pattern of " + lock.Name());

    for (std::size_t i = 0; i < count; ++i) {
        if (wanted.taps[i])
            TapTrigger(player, lock, static_cast<int>(i));
    }
}

void SolveSequence(Player& player, const LockSequenceBase& lock)
{
    WaitUntilStill(player, lock);
    // An attempt that has been begun can only be played to its end.
    for (int taps = 0; taps < kLongestEntry && lock.m_TouchIndex > 0; ++taps)
        TapTrigger(player, lock, 0);
    TapAnswer(player, lock);
}

void SolveSlots(Player& player, const LockSetItemBase& lock)
{
    const int slots = static_cast<int>(lock.m_MyKey.size());
    // Slot i is right when it holds i. All wrong slots are emptied before any is filled: with 1
    // and 0 in two slots, both are tapped first, so each item is out of the other's slot when its
    // turn comes to be selected.
    for (int slot = 0; slot < slots; ++slot) {
        if (lock.m_MyKey[slot] != slot && lock.m_MyKey[slot] != LockSetItemBase::kEmpty)
            TapTrigger(player, lock, slot);
    }
    for (int slot = 0; slot < slots; ++slot) {
        if (lock.m_MyKey[slot] != slot) {
            Walker(player).Select(lock.m_ItemNames.at(slot));
            TapTrigger(player, lock, slot);
        }
    }
}

} // namespace

void AddKeySolvers(Solvers& solvers)
{
    AddCycling<PictureWheelLock, LockTextBase, LockEnglishDifferentBase>(solvers);
    AddCycling<LockImageShowBase, LockSpriteShowBase, LockColorBase>(solvers);
    solvers.Add(SolveKeypad);
    solvers.Add(SolveKeyboard);
    solvers.Add(SolvePassword);
    solvers.Add(SolveLights);
    solvers.Add(SolveSequence);
    solvers.Add(SolveSlots);
}

} // namespace lk
