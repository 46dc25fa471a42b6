#include "bot/walk/Hints.h"

#include "bot/walk/Route.h"
#include "data/DataFixture.h"

#include <cfgProtocol.pb.h>

namespace lk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A key opens a chest, which is looked into on the way. The door needs what is in it and a lamp, whose step has no
// page of its own.
Route Cellar()
{
    Route route;
    const auto nothing = [](Walker&) {};
    route.Add({"Key"}, "Cellar", nothing);
    route.Add({"Chest"}, "Cellar", {.after = {"Key"}, .passing = {"ChestSeen"}}, nothing);
    route.Add({"Lamp"}, "Cellar", nothing);
    route.Add({"Door"}, "Cellar", {.after = {"Chest", "Lamp"}}, nothing);
    route.End("Cellar", {.after = {"Door"}}, nothing);
    return route;
}

TipConfigItem Page(std::string condition)
{
    TipConfigItem page;
    page.set_id("9_" + condition);
    page.set_condition(std::move(condition));
    return page;
}

struct HintCase {
    std::vector<std::string> done;
    std::string condition;
    // Empty for a true hint.
    std::string fault;
};

class HintsTest : public DataFixture, public testing::WithParamInterface<HintCase> {};

TEST_P(HintsTest, AHintIsTrueWhileItHelpsWithAGoalThatIsReady)
{
    StartUp();
    GameDataMgr::LoadChapterData(1);
    for (const std::string& flag : GetParam().done)
        GameDataMgr::SaveDo(flag);
    const Route route = Cellar();
    const std::vector<TipConfigItem> pages{Page("Key"), Page("ChestSeen"), Page("Door"), Page("")};
    const std::vector<const TipConfigItem*> chapter{&pages[0], &pages[1], &pages[2], &pages[3]};

    const std::string fault = JudgeHint(route, Page(GetParam().condition), chapter);
    if (GetParam().fault.empty())
        EXPECT_THAT(fault, IsEmpty());
    else
        EXPECT_THAT(fault, HasSubstr(GetParam().fault));
}

const HintCase kHints[] = {
    {.done = {}, .condition = "Key"},
    {.done = {"Key"}, .condition = "Key", .fault = "already done (Key)"},
    // By a flag that the goal stores on its way.
    {.done = {"Key"}, .condition = "ChestSeen"},
    {.done = {}, .condition = "ChestSeen", .fault = "needs are not done (Chest)"},
    // The door's page helps with the lamp, which has none.
    {.done = {"Key"}, .condition = "Door"},
    {.done = {"Key", "Chest", "Lamp"}, .condition = "Door"},
    {.done = {"Key", "Chest", "Lamp", "Door"}, .condition = "Door", .fault = "already done (Door, Lamp)"},
    // A page without a condition is about the end.
    {.done = {"Key", "Chest", "Lamp", "Door"}, .condition = ""},
    {.done = {"Key", "Chest", "Lamp"}, .condition = "", .fault = "needs are not done (the end)"},
    {.done = {}, .condition = "Candle", .fault = "no goal"},
};
INSTANTIATE_TEST_SUITE_P(Cases, HintsTest, testing::ValuesIn(kHints));

class AnyOrderTest : public DataFixture {};

TEST_F(AnyOrderTest, TakesOnlyGoalsThatAreReadyAndRepeatsItselfForASeed)
{
    StartUp();
    GameDataMgr::LoadChapterData(1);
    const Route route = Cellar();
    const auto draw = [&](std::uint64_t seed) {
        std::mt19937_64 random(seed);
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i)
            names.push_back(route.AnyReady(random).Name());
        return names;
    };

    const std::vector<std::string> names = draw(7);
    EXPECT_EQ(draw(7), names);
    EXPECT_THAT(names, testing::Each(testing::AnyOf("Key", "Lamp")));
    EXPECT_THAT(names, testing::Contains("Key"));
    EXPECT_THAT(names, testing::Contains("Lamp"));

    for (const char* flag : {"Key", "Chest", "Lamp", "Door"})
        GameDataMgr::SaveDo(flag);
    EXPECT_EQ(draw(7), std::vector<std::string>(20, "the end"));
}

} // namespace
} // namespace lk
