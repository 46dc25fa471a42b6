/*
 * Checks the list, text, random and big-number helpers against results worked out by hand or by
 * the machine's own arithmetic. Several tests keep inputs and expected results side by side in a
 * table and loop over it, so a new edge case is one more row. Big numbers are compared through
 * Body(), their decimal text, because they may exceed the built-in types. The random test seeds
 * the generator first, which makes its counts repeatable.
 */
#include "core/Tools.h"
#include "core/extensions/ListExtensions.h"
#include "core/extensions/RandomExtensions.h"
#include "core/extensions/TextExtensions.h"
#include "core/numbers/Operators.h"
#include "support/Errors.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

using namespace EngineExtensions;
using namespace ExtendMethods;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;

TEST(Extensions, NumbersAreReadLenientlyButWhole)
{
    constexpr int kNo = 55;
    // ToInt cuts at the point, so "-3.5" gives -3 and "2.5e1" gives 2, while ToLong refuses both.
    // Eleven nines overflow an int but fit the other two. A thousands separator, a trailing minus
    // and brackets are understood by ToFloat alone.
    const std::tuple<const char*, int, std::int64_t, float> cases[] = {
        {"0", 0, 0, 0},
        {" +7 ", 7, 7, 7},
        {"-3.5", -3, kNo, -3.5f},
        {"12.", 12, kNo, 12},
        {".5", kNo, kNo, 0.5f},
        {"99999999999", kNo, 99999999999, 99999999999.f},
        {"1,000.5", kNo, kNo, 1000.5f},
        {"2.5e1", 2, kNo, 25},
        {"3-", kNo, kNo, -3},
        {"(¤3)", kNo, kNo, -3},
    };
    for (const auto& [text, asInt, asLong, asFloat] : cases)
        EXPECT_EQ(std::tuple(ToInt(text, kNo), ToLong(text, kNo), ToFloat(text, kNo)),
                  std::tuple(asInt, asLong, asFloat))
            << text;
    for (const char* text : {"", " ", "-", "(", "1.2.3", "12x", "0x10", "+-1", "inf", "nan", "1e99", "1 2"})
        EXPECT_TRUE(ToInt(text, kNo) == kNo && ToLong(text, kNo) == kNo && ToFloat(text, kNo) == kNo) << text;
}

TEST(Extensions, TextsAreCutJoinedAndFiltered)
{
    // ToDayHourMin shows two units only: 90061 s is 1 day, 1 hour, 1 minute and 1 second, and the
    // last two are dropped. Without a separator SplitLast returns the whole text, GetLastSuffix an
    // empty one.
    const std::pair<std::string, const char*> cases[] = {
        {ToDayHourMin(90061), "1天1时"},
        {ToDayHourMin(3600), "1时0分"},
        {ToDayHourMin(125), "2分5秒"},
        {ToDayHourMin(-3725), "-3725秒"},
        {ToMinSecond(6000), "100:00"},
        {ToMinSecond(-5), "00:-5"},
        {GetString(std::vector<std::string>{"a", "", ""}, ','), "a"},
        {GetString(Ints(), ','), ""},
        {GetString(std::vector{true, false}, ','), "True,False"},
        {SplitLast("a/b/", '/'), ""},
        {SplitLast("a", '/'), "a"},
        {GetLastSuffix("dir/sub/file", "/"), "file"},
        {GetLastSuffix("file", "/"), ""},
        {FilterEmoji("门😀✂\uE000\u0378a"), "门a"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_THAT(Split_Regex("一，二。。三。", "[，。]+"), ElementsAre("一", "二", "三", ""));
}

TEST(Extensions, ListsAreChunkedSearchedAndSorted)
{
    const Ints list = {1, 3, 5, 7, 9};
    EXPECT_THAT(CastSplit(list, 2, true), ElementsAre(Ints{1, 3}, Ints{5, 7}, Ints{9, 0}));
    EXPECT_THAT(CastSplit(Ints(), 2, true), ElementsAre(Ints()));
    // The index counts pages of three: page 1 starts at element 3, which leaves 7 and 9.
    EXPECT_EQ(GetElementFromIndex(list, 1, 3), (Ints{7, 9}));
    EXPECT_EQ(GetElementFromIndex(list, -1, 3), Ints());
    // The result is the index of the first element not below the key: 2 belongs before the 3 at
    // index 1, and 10 is past the end, at 5.
    EXPECT_EQ(Select(Ints{0, 2, 3, 10}, [&](int key) { return GetIndex(list, key, std::identity()); }),
              (Ints{0, 1, 1, 5}));
    EXPECT_EQ(Select(Ints{3, 20}, [&](int x) { return *Next(list, x, std::less()); }), (Ints{5, 9}));
    EXPECT_EQ(Where(list, [](int x) { return x > 5; }), (Ints{7, 9}));
    EXPECT_EQ(Cast<int>(Cast(list)), list);
    EXPECT_THROW(Cast<float>(Cast(list)), std::bad_cast);

    // The vector is ordered by exact value, while the array further down treats keys about 5e-7
    // apart as equal and leaves them in place.
    std::vector keys = {4.f, 1.0000005f, 1.f, 9.f};
    EXPECT_THAT(OrderBy(keys, std::identity()), ElementsAre(1.f, 1.0000005f, 4.f, 9.f));
    std::array close = {1.0000005f, 1.f};
    EXPECT_THAT(OrderBy(close, std::identity()), ElementsAre(1.0000005f, 1.f));

    std::map<int, int> map;
    EXPECT_EQ(TryGetOrNewDicValue(map, 1, [] { return 8; }), 8);
    EXPECT_EQ(ToList(map), Ints{8});
    // A key that is not in the map gives the caller's default, but a null key gives 0 and ignores
    // that default.
    EXPECT_EQ(TryGetValueSafely(&map, 2, 5), 5);
    EXPECT_EQ(TryGetValueSafely(&map, std::nullopt, 5), 0);
}

TEST(Extensions, RandomPicksStayInBoundsAndFollowTheirWeights)
{
    struct Prize : IWeight {
        Prize(int value)
            : weight(value)
        {
        }
        int GetWeight() const override { return weight; }
        int weight;
    };
    // The weights sum to 4, so weight 3 is expected in 3/4 of the 4000 draws, or 3000. The
    // tolerance of 150 is more than five standard deviations of about 27.
    const std::vector<Prize> prizes = {3, 0, 1};
    Random::Seed(1);
    std::map<int, int> picked;
    std::set<std::int64_t> drawn;
    std::set<Ints> orders;
    for (int i = 0; i < 4000; ++i) {
        ++picked[GetRandElementByWeight(prizes)->weight];
        orders.insert(Tools::RandomSort(Ints{1, 2, 3}));
        // Here a float is too coarse to tell the maximum from the number above it.
        drawn.insert(ToRandomValue(std::vector<std::int64_t>{(1 << 24) - 2, (1 << 24) - 1}));
    }
    EXPECT_NEAR(picked[3], 3000, 150);
    EXPECT_EQ(picked[0], 0);
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THAT(drawn, ElementsAre((1 << 24) - 2, (1 << 24) - 1));
    EXPECT_THAT(Select(GetRandElementByWeightAndRemove(prizes, 9), &Prize::weight), UnorderedElementsAre(0, 1, 3));

    Ints list = {1, 2, 2, 3};
    // The values drawn are distinct, so asking for 9 yields 1, 2 and 3, and the second 2 stays
    // behind.
    EXPECT_THAT(GetRandElementAndRemove(list, 9), UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(list, Ints{2});
    EXPECT_EQ(RandStr2Int({"5", "4"}), 4);
    ExpectError("RandStr2Float 遇到长度不为2的数组 1");
    EXPECT_THROW(RandStr2Float({"5"}), std::out_of_range);
}

TEST(BigNumbers, IntegersComputeAsMachineIntegersDo)
{
    using Z_SDKInt::Int;
    // The largest product, 987654321 squared, is about 9.8e17 and fits 64 bits, so the machine
    // result is a valid reference for each pair.
    constexpr std::int64_t kValues[] = {0, 1, -1, 7, -9, 10, 99, -100, 999, 1000, 123456789, -987654321};
    for (std::int64_t a : kValues) {
        for (std::int64_t b : kValues) {
            SCOPED_TRACE(fmt::format("{} and {}", a, b));
            EXPECT_EQ((Int(a) + b).Body(), std::to_string(a + b));
            EXPECT_EQ((a - Int(b)).Body(), std::to_string(a - b));
            EXPECT_EQ((Int(a) * Int(b)).Body(), std::to_string(a * b));
            EXPECT_TRUE((Int(a) <=> Int(b)) == (a <=> b));
            // Machine division by zero is undefined, so b = 0 is left out here. Quotients are cut
            // toward zero and the remainder takes the sign of the dividend: -9 by 7 gives -1 and
            // -2.
            if (b != 0)
                EXPECT_EQ((Int(a) / b) + "," + (Int(a) % b), fmt::format("{},{}", a / b, a % b));
        }
    }
    EXPECT_EQ((Int(" +0099999999999999999999") * "99999999999999999999").Body(),
              "9999999999999999999800000000000000000001");
    EXPECT_EQ(Int("-0").Body(), "0");
    EXPECT_THROW(Int(1) / Int::Zero, std::domain_error);
    EXPECT_ANY_THROW(Int("12x") / 7);
}

TEST(BigNumbers, FractionsAreExactAndQuotientsAreCut)
{
    using Z_SDKInt::Float;
    // Redundant zeros go, but "-.5" keeps its bare point. Sums are decimal, so 0.1 + 0.2 is
    // exactly 0.3, and 2/3 is cut after 50 places: its last digit is 6, not a rounded 7.
    const std::pair<Float, std::string> cases[] = {
        {"100.00", "100"},
        {"00.50", "0.5"},
        {"-0.0", "0"},
        {"-.5", "-.5"},
        {"-00.05", "-0.05"},
        {1e-7f, "0.0000001"},
        {Float("0.1") + 0.2, "0.3"},
        {Float("1.25") - "1.5", "-0.25"},
        {Float(".5") * Float(-2), "-1"},
        {Float(1) / 8, "0.125"},
        {2 / Float(3), "0." + std::string(50, '6')},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual.Body(), expected);

    // DotIndex counts the digits before the point once sign and leading zeros are gone: "-12.5" is
    // 125 with 2 digits before it, and "-0.05" is 5 with -1, as one zero stands between point and
    // digit.
    const auto parts = [](const Float& x) {
        return fmt::format("{} {} {} {} {}", x.BodyNoDotNoSignal(), x.DotIndex(), x.IntPart(), x.FloatPart(),
                           x.ToInt().Body());
    };
    EXPECT_EQ(parts("-12.5"), "125 2 12 5 -12");
    EXPECT_EQ(parts("-0.05"), "5 -1 0 05 0");
    EXPECT_EQ(parts("100"), "100 3 100 0 100");
    EXPECT_EQ(parts(""), "0 1 0 0 0");
    EXPECT_TRUE(Float("-1.5") < Float("-1.25") && Float(2) > "1.5" && Float(".5") == 0.5);
}

} // namespace
} // namespace lk
