// The keys of LockBase: how they are drawn, stored and restored.

#include "core/Log.h"
#include "core/Tools.h"
#include "data/records/GameDataMgr.h"
#include "engine/base/Random.h"
#include "puzzle/locks/LockBase.h"

#include <numeric>

namespace lk {
namespace {

using Key = LockBase::Key;

// Enough that data which allows any other draw all but surely finds one.
constexpr int kMaxDraws = 200;

// Both bounds are inclusive, and an empty key passes.
bool IsWithin(const Key& key, int lowest, int highest)
{
    return std::ranges::all_of(key, [=](int value) { return value >= lowest && value <= highest; });
}

} // namespace

// The player's key is settled before the solution, because RandomKey compares its draw with
// m_MyKey and both FitsBoard and FitsSolution look at it. InitResetKey comes last, so that it sees
// the restored or drawn board.
void LockBase::RandomInit()
{
    if (m_RandomMyKeyType > KeyType::Fixed && m_RandomKeyType > KeyType::Fixed)
        LogError("m_RandomMyKeyType 和 m_RandomKeyType不能都随机！！！！！！！！！！");

    // Counted from the scene's key before anything replaces it; Draw and FitsSolution take their
    // length from here.
    m_MyKeyLenght = static_cast<int>(m_MyKey.size());
    if (m_RandomMyKeyType != KeyType::Fixed)
        RestoreOrDraw(m_MyKey, "m_MyKey", &LockBase::FitsBoard, &LockBase::RandomMyKey);
    else if (m_IsSaveMyKey)
        m_MyKey = LoadKey("m_MyKey", &LockBase::FitsBoard).value_or(m_MyKey);

    if (m_RandomKeyType != KeyType::Fixed)
        RestoreOrDraw(m_Key, "m_Key", &LockBase::FitsSolution, &LockBase::RandomKey);
    InitResetKey();
}

// The draw method returns nothing and leaves its result in m_RandomKey. If that stays empty, `key`
// keeps the scene's value and nothing is saved, so the next start draws again.
void LockBase::RestoreOrDraw(Key& key, const std::string& field, Fits fits, void (LockBase::*draw)())
{
    m_RandomKey = LoadKey(field, fits);
    if (!m_RandomKey) {
        (this->*draw)();
        if (m_RandomKey)
            SaveKey(field, *m_RandomKey);
    }
    key = m_RandomKey.value_or(key);
}

// Settles the key that SetMyKeyToInitKey goes back to. A stored start wins over m_MyKey, which may
// already hold the player's progress; only the first start of a saved lock records m_MyKey itself.
void LockBase::InitResetKey()
{
    if (m_IsSaveMyKey)
        m_InitKey = LoadKey("m_InitKey", &LockBase::FitsBoard);
    if (m_InitKey)
        return;

    m_InitKey = m_MyKey;
    if (m_IsSaveMyKey)
        SaveKey("m_InitKey", m_MyKey);
}

// Storage

std::optional<Key> LockBase::LoadKey(const std::string& field, Fits fits) const
{
    std::optional<Key> key = GameDataMgr::GetIntArray(m_OperationName + field);
    if (!key || (this->*fits)(*key))
        return key;
    // Deleting the misfit makes the field absent, so the caller can draw and save a new key
    // instead of meeting the same one on each start.
    LogError("The stored {}{} does not fit its lock and is dropped", m_OperationName, field);
    GameDataMgr::DeleteData(m_OperationName + field);
    return std::nullopt;
}

void LockBase::SaveKey(const std::string& field, const Key& key) const
{
    GameDataMgr::SaveIntArray(m_OperationName + field, key);
}

void LockBase::SaveValue(const std::string& field, int value) const
{
    GameDataMgr::SaveInt(m_OperationName + field, value);
}

std::optional<int> LockBase::LoadValue(const std::string& field) const
{
    // The smallest int stands for "nothing stored", so that number itself can't be told from an
    // absent value.
    constexpr int kAbsent = std::numeric_limits<int>::min();
    const int value = GameDataMgr::GetInt(m_OperationName + field, kAbsent);
    return value == kAbsent ? std::nullopt : std::optional(value);
}

// Accepts a key of the board's length whose values lie in the span of all known ones. With
// m_MaxKey 4, m_MyKey {0, 2, 1} and m_Key {5, 1, 0} the span is -1 to 5, so {5, 0, -1} fits and
// {6, 0, 0} does not.
bool LockBase::FitsBoard(const Key& key) const
{
    // A scene without a player key says nothing about the board.
    if (m_MyKey.empty())
        return true;
    if (key.size() != m_MyKey.size())
        return false;
    if (m_MaxKey <= 0)
        return true;

    // Some boards count up to m_MaxKey itself, and some mark an empty place with -1.
    Key known{-1, m_MaxKey};
    known.insert(known.end(), m_MyKey.begin(), m_MyKey.end());
    known.insert(known.end(), m_Key.begin(), m_Key.end());
    const auto [lowest, highest] = std::ranges::minmax(known);
    return IsWithin(key, lowest, highest);
}

// Each type is checked by what Draw could have produced for it. With m_MaxKey 10 a drawn value is
// at most 9, so the upper bound is tighter here than in FitsBoard.
bool LockBase::FitsSolution(const Key& key) const
{
    const auto isAssigned = [this](int value) { return std::ranges::count(m_AssignKey, value) > 0; };
    switch (m_RandomKeyType) {
    case KeyType::Random:
    case KeyType::Distinct:
        return std::ssize(key) == m_MyKeyLenght && IsWithin(key, 0, m_MaxKey - 1);
    case KeyType::Shuffle:
        // m_Key is still the scene's key here, since RestoreOrDraw assigns it only after the
        // check.
        return std::ranges::is_permutation(key, m_Key);
    case KeyType::Pick:
        return std::ssize(key) == m_MyKeyLenght && std::ranges::all_of(key, isAssigned);
    default:
        // Row and Stored keys come from outside data, so only their length is compared with the
        // board.
        return m_MyKey.empty() || key.size() == m_MyKey.size();
    }
}

void LockBase::TouchSaveMykey()
{
    if (m_IsSaveMyKey)
        SaveKey("m_MyKey", m_MyKey);
}

// A longer key is cut to the board's length: with three places, {4, 1, 0, 2, 2} sets {4, 1, 0}. A
// shorter one leaves the board as it was.
void LockBase::SetMyKey(std::span<const int> key)
{
    if (key.size() < m_MyKey.size())
        return LogError("{}: a key of {} values is too short for its board", m_OperationName, key.size());
    m_MyKey = Key(key.begin(), key.begin() + std::ssize(m_MyKey));
}

void LockBase::SetMyKeyToInitKey()
{
    if (m_InitKey)
        SetMyKey(*m_InitKey);
}

// Drawing

void LockBase::RandomMyKey()
{
    // Types other than Random and Distinct all shuffle the scene's own pieces, so the board keeps
    // its set of values.
    const bool isShuffled = m_RandomMyKeyType != KeyType::Random && m_RandomMyKeyType != KeyType::Distinct;
    m_RandomKey = DrawUnlike(isShuffled ? KeyType::Shuffle : m_RandomMyKeyType, m_MyKey, m_Key);
}

void LockBase::RandomKey()
{
    m_RandomKey = DrawUnlike(m_RandomKeyType, m_Key, m_MyKey);
}

// Draws until the key differs from `other`, so that a lock does not start solved. An empty `other`
// accepts the first usable draw.
std::optional<Key> LockBase::DrawUnlike(KeyType type, const Key& sceneKey, const Key& other) const
{
    // The limit matters for types that give the same key each time, such as a Row whose index is
    // already stored; without it the loop would never end.
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        const Key key = Draw(type, sceneKey);
        // A key shorter than `other` can't be compared over its whole length, so it ends the
        // attempts at once.
        if (key.empty() || key.size() < other.size())
            break;
        if (other.empty() || !IsEquals(key, other, static_cast<int>(other.size())))
            return key;
        Log::i("====重复!!!" + m_OperationName);
    }
    LogError("{}: no key of type {} can be drawn, so the scene's own is kept", m_OperationName, static_cast<int>(type));
    return std::nullopt;
}

// An empty key means that this type has nothing to draw from, and DrawUnlike gives up on it.
Key LockBase::Draw(KeyType type, const Key& sceneKey) const
{
    switch (type) {
    case KeyType::Random:
        return GetRandom(m_MyKeyLenght, m_MaxKey);
    case KeyType::Distinct:
        return GetNotRandom(m_MyKeyLenght, m_MaxKey);
    case KeyType::Shuffle:
        return GetNotRandomAssignment(sceneKey);
    case KeyType::Pick:
        return GetAssignRandom(m_MyKeyLenght);
    case KeyType::Row:
        return DrawRow();
    case KeyType::Stored:
        if (const std::optional<Key> stored = GameDataMgr::GetIntArray(m_ReadOperationName))
            return *stored;
        LogError("没有找到key{}", m_ReadOperationName);
        return {};
    default:
        return {};
    }
}

// The row's index is stored under m_ReadOperationName, not the lock's own name, so locks that read
// the same name agree on the row.
Key LockBase::DrawRow() const
{
    const int rows = static_cast<int>(m_AssignArray.size());
    if (rows == 0)
        return {};

    int row = GameDataMgr::GetInt(m_ReadOperationName, -1);
    if (row < 0 || row >= rows) {
        // A missing index is the normal first draw and passes quietly; only one that is stored but
        // out of range is reported.
        if (GameDataMgr::HaveKey(m_ReadOperationName))
            LogError("The stored row {} does not fit {} and is drawn again", m_ReadOperationName, m_OperationName);
        row = Random::Range(0, rows);
        GameDataMgr::SaveInt(m_ReadOperationName, row);
    }
    return m_AssignArray[row].Array;
}

// Values may repeat, but not three rolls in a row: with max 10, rolls of 5, 5, 5, 5 give 5, 5, 6,
// 5. A max of 0 or less gives an empty key.
Key LockBase::GetRandom(int length, int max)
{
    Key key;
    int last = -1;
    int repeats = 0;
    while (max > 0 && std::ssize(key) < length) {
        const int value = Random::Range(0, max);
        repeats = value == last ? repeats + 1 : 0;
        last = value;
        // A third in a row gives way to the next value.
        key.push_back(repeats == 2 ? (value + 1) % max : value);
        // After a replaced roll the count starts over from 0.
        repeats %= 2;
    }
    return key;
}

Key LockBase::GetNotRandom(int length, int max)
{
    // There are only `max` different values to hand out. The check also keeps a negative max from
    // sizing the vector.
    if (length < 0 || length > max)
        return {};
    Key values(max);
    std::iota(values.begin(), values.end(), 0);
    values = Tools::RandomSort(values);
    values.resize(length);
    return values;
}

// Returns the same values in an order that differs from the given one: {1, 2} always becomes {2,
// 1}.
Key LockBase::GetNotRandomAssignment(const Key& key)
{
    // A key whose values are all alike, or that has fewer than two, has no other order; the loop
    // would never end for it, so it is returned unchanged.
    const bool hasOtherOrder = std::ranges::adjacent_find(key, std::not_equal_to()) != key.end();
    Key shuffled = key;
    while (hasOtherOrder && shuffled == key)
        shuffled = Tools::RandomSort(key);
    return shuffled;
}

Key LockBase::GetAssignRandom(int length) const
{
    Key key;
    while (!m_AssignKey.empty() && std::ssize(key) < length)
        key.push_back(m_AssignKey[Random::Range(0, static_cast<int>(m_AssignKey.size()))]);
    return key;
}

// Each entry of `besides` removes one match at most, and the rest keep their order: {1, 1, 2, 3}
// without {1, 3, 7} leaves {1, 2}.
Key LockBase::GetBesidesKey(const Key& besides, Key key)
{
    for (const int value : besides) {
        if (const auto found = std::ranges::find(key, value); found != key.end())
            key.erase(found);
    }
    return key;
}

} // namespace lk
