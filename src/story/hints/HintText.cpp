/*
 * Puts the answers of locks into hint texts. FillHint picks the lock by the text's id, a helper
 * turns the stored key into words, and Fill sets them in place of [num0], [num1] and so on. A key
 * that is not stored reads as empty and gives no words; only WarehouseBolts draws and stores a
 * missing one.
 */
#include "story/hints/HintText.h"

#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/locks/LockBase.h"
#include "shell/LanguageMgr.h"

#include <algorithm>

namespace lk {

namespace {

using Key = std::vector<int>;
// What the placeholders 0, 1, 2... stand for.
using Words = std::vector<std::string>;

Key KeyOf(std::string_view lock)
{
    return GameDataMgr::GetIntArray(fmt::format("{}m_Key", lock), {});
}

std::string Word(std::string_view prefix, int number)
{
    return LanguageMgr::GetText(fmt::format("{}{}", prefix, number));
}

// The offset leads from the key's values to the numbers of the text ids: with 14, a key of {0, 3}
// asks for "T2_4_14" and "T2_4_17".
Words Named(const Key& key, std::string_view prefix, int offset = 0)
{
    Words words;
    for (const int value : key)
        words.push_back(Word(prefix, value + offset));
    return words;
}

Words Digits(const Key& key)
{
    Words words;
    for (const int value : key)
        words.push_back(std::to_string(value));
    return words;
}

// {0, 1, 1, 0} gives {1, 2}.
Key PositionsThatAreOn(const Key& key)
{
    Key positions;
    for (int i = 0; i < std::ssize(key); ++i) {
        if (key[i] == 1)
            positions.push_back(i);
    }
    return positions;
}

// Where each of 0, 1, 2... stands in the key.
Key Inverse(const Key& key)
{
    Key positions;
    for (int value = 0; value < std::ssize(key); ++value) {
        const auto found = std::ranges::find(key, value);
        // {2, 0, 1} gives {1, 2, 0}. A value that is missing counts as position 0, so that those
        // after it keep their placeholders.
        positions.push_back(found == key.end() ? 0 : static_cast<int>(found - key.begin()));
    }
    return positions;
}

// The number, counted from 1, of the lantern that goes with each book.
Key LanternNumbers(const Key& books)
{
    const Key lanterns = KeyOf("M4ALanternLock");
    Key numbers;
    for (const int book : books) {
        // Stops instead of skipping, since a skipped book would move later numbers to the wrong
        // placeholders. With lanterns {2, 0, 1}, books {1, 2} give {1, 2}.
        if (book < 0 || book >= std::ssize(lanterns))
            break;
        numbers.push_back(lanterns[book] + 1);
    }
    return numbers;
}

// The storeroom door draws its bolts when the viewing room is first set up. A page bought before that draws them as
// the door would (four notches below five, not all at 0), so that the door then finds and keeps the same answer.
Key WarehouseBolts()
{
    constexpr int kBolts = 4;
    constexpr int kNotches = 5;
    const std::string name = "M3VRWarehouseDoorLockm_Key";
    const auto fits = [](const Key& key) {
        return std::ssize(key) == kBolts
               && std::ranges::all_of(key, [](int notch) { return notch >= 0 && notch < kNotches; })
               && std::ranges::any_of(key, [](int notch) { return notch != 0; });
    };
    if (const std::optional<Key> stored = GameDataMgr::GetIntArray(name); stored && fits(*stored))
        return *stored;
    Key drawn;
    // An empty key does not fit, so there is at least one draw, and a draw of all zeros is
    // repeated.
    while (!fits(drawn))
        drawn = LockBase::GetRandom(kBolts, kNotches);
    GameDataMgr::SaveIntArray(name, drawn);
    return drawn;
}

std::string Fill(std::string text, const Words& words, std::string_view placeholder = "num")
{
    // The closing bracket is part of what is sought, so [num1] does not match inside [num10].
    for (std::size_t i = 0; i < words.size(); ++i)
        text = ReplaceAll(text, fmt::format("[{}{}]", placeholder, i), words[i]);
    return text;
}

} // namespace

std::string FillHint(const std::string& textId, const std::string& text)
{
    if (textId == "Hint2_30")
        return Fill(text, Named(KeyOf("M2SIZodiacLock"), "T2_4_", 14));
    if (textId == "Hint3_21_1")
        return Fill(text, Digits(WarehouseBolts()));
    if (textId == "Hint3_34_1")
        return Fill(text, Named(PositionsThatAreOn(KeyOf("M3303PRPuppetLock")), "T3_Acupoint_"));
    if (textId == "Hint3_40_1")
        return Fill(text, Named(KeyOf("M3303BBeakerLock"), "T3_4_", 15));
    if (textId == "Hint4_03")
        return Fill(text, Named(Inverse(KeyOf("M4SOpenGiftBoxLock")), "T4_0_9_"));
    if (textId == "Hint4_07")
        return Fill(text, Named(KeyOf("M4StaircaseLock"), "T4_0_10_"));
    if (textId == "Hint4_20") {
        const Key books = KeyOf("M4R1BookLock");
        // Both passes follow the order of the books, so [num0] and [word0] speak of the same one.
        // While the lantern key is missing, only the words are filled in.
        return Fill(Fill(text, Digits(LanternNumbers(books))), Named(books, "T4_3_31_"), "word");
    }
    if (textId == "Hint4_30")
        return Fill(text, Digits(KeyOf("M2TeaTableLock")));
    if (textId == "Hint4_41")
        return Fill(text, Digits(KeyOf("M2PigHeadLock")));
    // This lock stores a single number, and its placeholder has no index.
    if (textId == "Hint4_26")
        return ReplaceAll(text, "[num]", Word("T4_8_4_", GameDataMgr::GetInt("M4MWreathLockIndex")));
    return text;
}

} // namespace lk
