// The rooms of chapter 3, before the chapter can be played through: each opens, and each thing in it answers a tap.

#include "engine/ui/PointerTargets.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "shell/LanguageMgr.h"
#include "story/bag/Bag.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

const std::vector<std::string> kRooms = {
    "M3_Bathroom",    "M3_LadiesRoom",      "M3Passage3_1",  "M3_PreparationRoom", "M3_ViewingRoom",
    "M3_StorageRoom", "M3_303PharmacyRoom", "M3_303Bedroom", "M3303BQiaoLinPop",   "M3_403Room",
};

std::string OpenRoom()
{
    const Ref<PanelBase> room = PanelMgr::GetOpenedPanelBase();
    return room ? room->GetNode().Name() : "";
}

// What a tap on this node could have changed that a player would notice.
struct Answer {
    std::vector<std::string> texts;
    bool pop = false;
    std::string room;

    static Answer Now() { return {Player::Texts(), PopMgr::IsHavePop(), OpenRoom()}; }
    bool operator==(const Answer&) const = default;
};

bool IsIn(Ref<Node> node, const Node& room)
{
    for (; node; node = node->Parent()) {
        if (node.Get() == &room)
            return true;
    }
    return false;
}

// The things of the open room that a finger reaches, by their place on the screen.
std::vector<Vec2> ThingsInTheRoom()
{
    const Node& room = PanelMgr::GetOpenedPanelBase()->GetNode();
    std::vector<Vec2> spots;
    for (const Ref<Node>& node : PointerTargets::All()) {
        const std::optional<Vec2> spot = PointerTargets::FindSpot(node);
        if (spot && IsIn(node, room) && PointerTargets::TapTargetAt(*spot) == node)
            spots.push_back(*spot);
    }
    return spots;
}

class ThirdFloorTest : public RoomTest {
protected:
    ThirdFloorTest() { chapter = 3; }

    void VisitEveryRoom(const std::string& language)
    {
        PlayIn(kRooms.front(), [&](Player& player) {
            for (const std::string& room : kRooms) {
                EnterRoom(player, room);
                ASSERT_EQ(OpenRoom(), room);
                // Long enough for the banner of the last room to go.
                player.Wait(4s);
                Snapshot(player, fmt::format("{}-{}", room, language));
                int answers = 0;
                for (const Vec2 spot : ThingsInTheRoom()) {
                    const Answer before = Answer::Now();
                    player.TapAt(spot);
                    player.Wait(0.6s);
                    EXPECT_NE(Answer::Now(), before) << "a tap at " << spot.x << ", " << spot.y << " in " << room;
                    Snapshot(player, fmt::format("{}-{}-{}", room, language, ++answers));
                    while (PopMgr::IsHavePop()) {
                        Settle(player);
                        ClosePop(player);
                    }
                    if (OpenRoom() != room)
                        EnterRoom(player, room);
                    Settle(player);
                }
            }
        });
    }
};

TEST_F(ThirdFloorTest, EveryRoomOpensAndEverythingInItSaysSomething)
{
    VisitEveryRoom("en");
}

// Like Granny He's note, it is read in the bag: its herbs, their weights and the drawers that hold them.
TEST_F(ThirdFloorTest, ThePrescriptionIsReadInTheBag)
{
    PlayIn("M3_303PharmacyRoom", [](Player& player) {
        Bag::Instance->GetItems({"M3_Item16"}, false);
        Settle(player);
        while (PopMgr::IsHavePop())
            ClosePop(player);
        SelectItem(player, "M3_Item16");
        player.Wait(1s);
        ASSERT_TRUE(PopMgr::IsHavePop());
        EXPECT_EQ(PopMgr::GetLasePopBase()->GetNode().Name(), "M3_Item16");
        EXPECT_THAT(Player::Texts(), testing::Contains("Polygala root, 8 qian"));
        Snapshot(player, "M3_Item16-en");
    });
}

// What the room scripts of the chapter load by name lies in the bundles they name, and the cut-scenes end.
TEST_F(ThirdFloorTest, TheCutScenesAndTheVariantsOfEarlierRoomsLoadWhereTheScriptsLookForThem)
{
    PlayIn("M3_LadiesRoom", [](Player& player) {
        const std::vector<std::pair<std::string, std::string>> anims = {
            {"M3_LadiesRoomDreamAnim", "M3_LadiesRoomLadderAnim"},
            {"M3_LadiesRoomOutAnim", "M3_LadiesRoomOutAnim"},
            {"M3_LadiesRoomDreamAnim", "M3_LadiesRoomDreamAnim"},
        };
        for (const auto& [bundle, asset] : anims) {
            Ref<AnimBase> anim;
            GameBase::CrateAnim(bundle, asset, Unowned([&anim](Ref<AnimBase> made) { anim = made; }));
            player.WaitUntil([&] { return bool(anim); }, asset);
            bool ended = false;
            anim->PlayAnim(Unowned([&ended] { ended = true; }));
            player.Wait(1.5s);
            Snapshot(player, asset);
            player.WaitUntil([&] { return ended; }, asset + " to end");
            anim->GetNode().Destroy();
        }

        const std::vector<std::tuple<std::string, std::string, std::string>> variants = {
            {"M1_404DiningRoom", "M3BM1_404DiningRoom", "Canteen4"},
            {"M1Passage4_1", "M3BM1Passage4_1", "Stool"},
            {"M2Passage4B", "M3M2Passage4B", "Backdrop"},
        };
        for (const auto& [bundle, asset, part] : variants) {
            Ref<Node> variant;
            GameBase::CrateObject(bundle, asset, Unowned([&variant](Ref<Node> made) { variant = made; }));
            player.WaitUntil([&] { return bool(variant); }, asset);
            variant->SetActive(true);
            const Ref<Node> shown = variant->Find(part);
            ASSERT_TRUE(shown) << asset;
            shown->SetActive(true);
            player.Wait(0.5s);
            Snapshot(player, asset);
            variant->Destroy();
        }
    });
}

TEST_F(ThirdFloorTest, EveryRoomOpensInChinese)
{
    options.language = LanguageMgr::kSimplifiedChinese;
    VisitEveryRoom("zh");
}

} // namespace
} // namespace lk
