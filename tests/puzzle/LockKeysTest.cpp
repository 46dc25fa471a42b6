/*
 * Checks how a lock comes by its two keys, the board it starts with (m_MyKey) and its solution
 * (m_Key), for the different kinds of KeyType. A KeyCase holds the scene's values, BareLock copies
 * them in, and Init, called by Load, draws or restores the keys. Records are named after the
 * operation and the field, so every case needs a name of its own, and one case can read what
 * another has stored.
 */
#include "data/records/GameDataMgr.h"
#include "puzzle/locks/LockBase.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using LockKeysTest = RoomTest;
using Key = LockBase::Key;

// The defaults describe a lock with two fixed, differing keys, so a case names only what it
// changes.
struct KeyCase {
    std::string name;
    KeyType myKeyType = KeyType::Fixed;
    KeyType keyType = KeyType::Fixed;
    Key myKey{0, 0, 0, 0};
    Key key{1, 2, 3, 4};
    // Exclusive: with 10, drawn values run from 0 to 9.
    int max = 10;
    bool savesMyKey = false;
    // The record that Row and Stored look up.
    std::string reads;
};

class BareLock : public LockBase {
public:
    explicit BareLock(const KeyCase& scene)
    {
        m_OperationName = scene.name;
        m_RandomMyKeyType = scene.myKeyType;
        m_RandomKeyType = scene.keyType;
        m_MyKey = scene.myKey;
        m_Key = scene.key;
        m_MaxKey = scene.max;
        m_IsSaveMyKey = scene.savesMyKey;
        m_ReadOperationName = scene.reads;
        // Pick takes each value from this pair, whereas Row takes one of the two arrays below as a
        // whole.
        m_AssignKey = {5, 7};
        m_AssignArray.resize(2);
        m_AssignArray[0].Array = {9, 9, 8, 8};
        m_AssignArray[1].Array = {6, 6, 7, 7};
    }
};

// Builds a new lock each time, so two loads of one case can agree on a drawn key only through the
// record.
Ref<LockBase> Load(const KeyCase& scene)
{
    const Ref<LockBase> lock = Node::Create(scene.name)->AddComponent<BareLock>(scene);
    lock->Init();
    return lock;
}

TEST_F(LockKeysTest, EveryTypeDrawsStoresAndRestores)
{
    using namespace testing;
    using enum KeyType;
    const auto distinct = Truly([](const Key& key) { return std::set(key.begin(), key.end()).size() == 4; });
    // The order counts: F reads the key that E has stored. In G the board is {0} and the solution
    // has a single value, so a draw of 0 would start the lock solved, and the draw has to avoid
    // it.
    const std::vector<std::pair<KeyCase, Matcher<Key>>> cases{
        {{.name = "A", .keyType = Random}, AllOf(SizeIs(4), Each(AllOf(Ge(0), Lt(10))))},
        {{.name = "B", .keyType = Distinct, .max = 5}, AllOf(distinct, Each(Lt(5)))},
        {{.name = "C", .keyType = Shuffle}, AllOf(UnorderedElementsAre(1, 2, 3, 4), Ne(Key{1, 2, 3, 4}))},
        {{.name = "D", .keyType = Pick}, AllOf(SizeIs(4), Each(AnyOf(5, 7)))},
        {{.name = "E", .keyType = Row, .reads = "Row"}, AnyOf(Key{9, 9, 8, 8}, Key{6, 6, 7, 7})},
        {{.name = "F", .keyType = Stored, .reads = "Em_Key"},
         Truly([](const Key& key) { return key == GameDataMgr::GetIntArray("Em_Key"); })},
        {{.name = "G", .keyType = Random, .myKey = {0}, .key = {1}}, ElementsAre(Gt(0))},
        {{.name = "H", .myKeyType = Random}, SizeIs(4)},
        {{.name = "I", .myKeyType = Distinct}, distinct},
        {{.name = "J", .myKeyType = Shuffle, .myKey = {2, 1, 3, 4}}, UnorderedElementsAre(1, 2, 3, 4)},
    };
    Resume([&](Player&) {
        for (const auto& [scene, isAsDrawn] : cases) {
            SCOPED_TRACE(scene.name);
            const bool drawsSolution = scene.keyType != Fixed;
            // A member pointer lets the same checks serve whichever of the two keys the case
            // draws.
            const auto drawn = drawsSolution ? &LockBase::m_Key : &LockBase::m_MyKey;
            const Ref<LockBase> lock = Load(scene);
            EXPECT_THAT(*lock.*drawn, isAsDrawn);
            EXPECT_NE(lock->m_MyKey, lock->m_Key);
            EXPECT_EQ(lock->m_InitKey, lock->m_MyKey);
            EXPECT_EQ(GameDataMgr::GetIntArray(scene.name + (drawsSolution ? "m_Key" : "m_MyKey")), *lock.*drawn);
            // A lock that drew afresh would hardly pass: in case A, four values out of ten match
            // by chance once in 10,000 loads.
            for (int load = 0; load < 5; ++load)
                EXPECT_EQ(*Load(scene).*drawn, *lock.*drawn);
        }
    });
}

TEST_F(LockKeysTest, BadSceneDataKeepsTheScenesKeys)
{
    using enum KeyType;
    // None of these can be met. With max 1 the only draw is 0,0,0,0, which is the starting board;
    // three values cannot fill four distinct places; and {1, 1} has no second order.
    const std::vector<KeyCase> cases{
        {.name = "OneValue", .keyType = Random, .max = 1},
        {.name = "NoValues", .keyType = Random, .max = 0},
        {.name = "TooFewValues", .keyType = Distinct, .max = 3},
        {.name = "NoOtherOrder", .myKeyType = Shuffle, .myKey = {1, 1}, .key = {1, 1}},
        {.name = "NothingStored", .keyType = Stored, .reads = "Absent"},
        {.name = "UnknownType", .keyType = KeyType{7}},
    };
    Resume([&](Player&) {
        ExpectError("没有找到keyAbsent");
        for (const KeyCase& scene : cases) {
            // Has to be announced before the load that raises it.
            ExpectError(scene.name + ": no key");
            const Ref<LockBase> lock = Load(scene);
            EXPECT_EQ(lock->m_Key, scene.key) << scene.name;
            EXPECT_EQ(lock->m_MyKey, scene.myKey) << scene.name;
            // A failed draw must leave no record, or a later load would take it for a drawn key.
            EXPECT_FALSE(GameDataMgr::HaveKey(scene.name + "m_Key"));
        }
    });
}

TEST_F(LockKeysTest, StoredKeysThatDoNotFitCountAsAbsent)
{
    Resume([](Player&) {
        // Each record breaks one rule: two values where the key has four, 77 and 10 where values
        // stay below 10, and row 2 where the rows are 0 and 1.
        for (const auto& [name, value] :
             {std::pair{"Am_MyKey", "1,2"}, {"Am_InitKey", "0,0,0,77"}, {"Am_Key", "1,2,3,10"}, {"Row", "2"}}) {
            GameDataMgr::SaveString(name, value);
            ExpectError(fmt::format("{} does not fit", name));
        }
        // With savesMyKey set, the stored board would be used if it fitted; instead the scene's
        // zeros stand.
        const Ref<LockBase> lock = Load({.name = "A", .keyType = KeyType::Random, .savesMyKey = true});
        EXPECT_EQ(lock->m_MyKey, Key(4, 0));
        EXPECT_EQ(lock->m_InitKey, Key(4, 0));
        EXPECT_THAT(lock->m_Key, testing::Each(testing::Lt(10)));

        EXPECT_EQ(Load({.name = "B", .keyType = KeyType::Row, .reads = "Row"})->m_Key.size(), 4);
        // The bad row number has been replaced by a valid one, so the next load finds a row that
        // exists.
        EXPECT_LT(GameDataMgr::GetInt("Row"), 2);
    });
}

TEST(LockKeys, RandomKeysAvoidLongRuns)
{
    // A replacement is not remembered, so it can be the first of three; a fourth cannot follow.
    const Key key = LockBase::GetRandom(2000, 2);
    EXPECT_TRUE(std::ranges::search_n(key, 4, 0).empty());
    // With a single value a run cannot be avoided, and the draw must still come to an end.
    EXPECT_EQ(LockBase::GetRandom(4, 1), Key(4, 0));
    // Each value of the first list strikes out one equal value of the second: the two 2s remove
    // two of three, the 9 finds nothing, and 1 and 2 are left.
    EXPECT_EQ(LockBase::GetBesidesKey({2, 2, 9}, {2, 1, 2, 2}), (Key{1, 2}));
}

} // namespace

} // namespace lk
