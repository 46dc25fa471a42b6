// The rooms of chapter 3, before the chapter can be played through: each opens, and each thing in it answers a tap.

#include "chapters/late/flat303/M3303BQiaoLinPop.h"
#include "chapters/late/washroom/M3_Bathroom.h"
#include "data/assets/ABMgr.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/anim/AnimBase.h"
#include "puzzle/lens/MindVision.h"
#include "puzzle/rooms/MissionBase.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "shell/GameMgr.h"
#include "shell/LanguageMgr.h"
#include "story/bag/Bag.h"
#include "story/dialogue/Window_Chat.h"
#include "support/RoomTest.h"
#include "ui/windows/WindowBase.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

// The last room, behind the curtain, hands over to chapter 4 as soon as it opens: it has a test of its own.
const std::vector<std::string> kRooms = {
    "M3_Bathroom",    "M3_LadiesRoom",      "M3Passage3_1",  "M3_PreparationRoom", "M3_ViewingRoom",
    "M3_StorageRoom", "M3_303PharmacyRoom", "M3_303Bedroom", "M3_403Room",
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
        // Going back takes a step that the player sees, and has nothing to say until the third time.
        if (node->Name() == "GoBack")
            continue;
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
        beforeRoom = [] {
            for (const char* seen : {"GameAdvertising1", "M3_BathroomCG", "C3_007", "M3Passage3_1CG"})
                GameDataMgr::SaveDo(seen);
        };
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

TEST_F(ThirdFloorTest, TheWashroomWaitsForItsGateAndThenShowsTheTableAndThePassagesOnce)
{
    Play([this](Player& player) {
        StartChapter(player, "M3_Bathroom");
        player.Tap("PassGate");
        player.WaitUntil([] { return !Player::FindAll("Window_Chat").empty(); }, "the table of 404");
        player.Wait(1s);
        Snapshot(player, "M3_Bathroom-opening");
        Settle(player);
        EXPECT_TRUE(GameDataMgr::IsDo("GameAdvertising1"));
        EXPECT_TRUE(GameDataMgr::IsDo("C3_001_C"));
        EXPECT_TRUE(GameDataMgr::IsDo(M3_Bathroom::kOpeningSeen));
        EXPECT_TRUE(GameDataMgr::IsDo("C3_007"));
        EXPECT_TRUE(player.Find("Footprints")->IsActive());

        EnterRoom(player, "M3_LadiesRoom");
        EnterRoom(player, "M3_Bathroom");
        EXPECT_TRUE(Player::FindAll("Window_Chat").empty());
        EXPECT_TRUE(player.Find("Footprints")->IsActive());
        EXPECT_TRUE(GameBase::CanTouch());
    });
}

TEST_F(ThirdFloorTest, ThreeStepsThroughTheLensEndAtACoinThatRingsThePhone)
{
    beforeRoom = [] {
        for (const char* seen : {"GameAdvertising1", "M3_BathroomCG", "C3_007"})
            GameDataMgr::SaveDo(seen);
    };
    PlayIn("M3_Bathroom", [](Player& player) {
        // Going back three times is remarked on.
        for (int back = 0; back < 3; ++back) {
            player.Tap("GoBack");
            player.Wait(1.2s);
        }
        EXPECT_FALSE(Player::FindAll("Window_Chat").empty());
        Settle(player);

        for (int step = 0; step < 3; ++step) {
            if (!GameRoot::Instance->m_IsMindVision)
                player.Tap("Window_Main/Phone");
            player.Wait(0.5s);
            // The lens is dragged over the floor until it shows the next footprint.
            const Ref<Node> lens(&GameRoot::Instance->m_MindVision->GetNode());
            player.Drag(PointerTargets::ScreenBounds(lens).Centre(),
                        PointerTargets::ScreenBounds(player.Find("Next")).Centre());
            player.Wait(0.5s);
            if (step == 0) {
                Snapshot(player, "M3_Bathroom-lens");
            }
            player.Tap("Next");
            player.Wait(1.5s);
        }
        Settle(player);
        EXPECT_TRUE(GameDataMgr::IsDo("M3_FindCoinFreeGame"));
        player.Tap("Coin");
        player.Wait(1s);
        EXPECT_FALSE(GameBase::CanTouch());
        // The phone rings, and Yizhou talks; the footprints dry behind a curtain.
        player.WaitUntil(
            [&] {
                if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                    player.Tap(onwards);
                return GameDataMgr::IsDo("M3CloseCoinFreeGame");
            },
            "the end of the call", 120s);
        Settle(player);
        EXPECT_EQ(CountInBag("M3_Item8"), 1);
        EXPECT_TRUE(GameDataMgr::IsDo("M3CloseCoinFreeGame"));
        EXPECT_FALSE(PanelMgr::GetOpenedPanelBase()->GetNode().Find("Footprints")->IsActive());
        EXPECT_TRUE(GameBase::CanTouch());
    });
}

TEST_F(ThirdFloorTest, ACallCutOffByTheEndOfTheGameRingsAgainWithoutASecondCoin)
{
    beforeRoom = [] {
        for (const char* seen : {"GameAdvertising1", "M3_BathroomCG", "C3_007", "M3_FindCoinFreeGame"})
            GameDataMgr::SaveDo(seen);
    };
    PlayIn("M3_Bathroom", [](Player& player) {
        player.Tap("Coin");
        player.Wait(2s);
        EXPECT_TRUE(GameDataMgr::IsDo("GetM3_Item8"));
        EXPECT_FALSE(GameDataMgr::IsDo("M3CloseCoinFreeGame"));
    });
    beforeRoom = [] {};
    Resume([](Player& player) {
        player.WaitUntil(
            [&] {
                if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                    player.Tap(onwards);
                return GameDataMgr::IsDo("M3CloseCoinFreeGame");
            },
            "the call again", 120s);
        Settle(player);
        EXPECT_EQ(CountInBag("M3_Item8"), 1);
        EXPECT_TRUE(GameBase::CanTouch());
    });
}

TEST_F(ThirdFloorTest, TheVentLeadsThroughTheDarkAndTheDreamToThePassage)
{
    beforeRoom = [] { GameDataMgr::SaveDo("M3LRVentLock"); };
    PlayIn("M3_LadiesRoom", [](Player& player) {
        player.Tap("VentOpen");
        Settle(player);
        player.Tap("Crawl");
        // Into the dream, which is told without words.
        player.Wait(9s);
        Snapshot(player, "M3_LadiesRoom-dream");
        Settle(player);
        EXPECT_EQ(OpenRoom(), "M3Passage3_1");
        EXPECT_TRUE(GameDataMgr::IsDo("M3Passage3_1CG"));
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_TRUE(Player::FindReachable("Window_Main/Settings"));
    });
}

// A quit in the crawl's words leaves them owed, and the next opening crawls again from the start, to the passage.
TEST_F(ThirdFloorTest, ACrawlCutShortByAQuitIsCrawledAgain)
{
    for (const char* cutOff : {"C3_015", "C3_006"}) {
        SCOPED_TRACE(cutOff);
        beforeRoom = [cutOff] {
            GameDataMgr::SaveDo("M3LRVentLock");
            Window_Chat::OweChat(cutOff, ChatSaveType::ChatSaveNoSave);
        };
        PlayIn("M3_LadiesRoom", [](Player& player) {
            ReadOnUntil(player, [] { return OpenRoom() == "M3Passage3_1"; }, "the passage", 60s);
            Settle(player);
            EXPECT_FALSE(Window_Chat::HasOwedChat());
            EXPECT_TRUE(Player::FindReachable("Window_Main/Settings"));
        });
    }
}

TEST_F(ThirdFloorTest, ThePassageOpensThePreparationRoomOnceAndAfterwardsStandsOpen)
{
    PlayIn("M3Passage3_1", [](Player& player) {
        Snapshot(player, "M3Passage3_1-first");
        EXPECT_TRUE(GameDataMgr::IsDo("M3Passage3_1CG"));
        // The door swings for three seconds, while she speaks.
        player.Wait(3s);
        const Node& passage = PanelMgr::GetOpenedPanelBase()->GetNode();
        EXPECT_FALSE(passage.Find("OldStreet")->IsActive());
        EXPECT_FLOAT_EQ(passage.Find("PrepDoor")->LocalScale().x, 0);

        EnterRoom(player, "M3_PreparationRoom");
        EnterRoom(player, "M3Passage3_1");
        EXPECT_TRUE(Player::FindAll("Window_Chat").empty());
        EXPECT_FLOAT_EQ(player.Find("PrepDoor")->GetComponent<Image>()->GetColor().a, 0);
        player.Tap("IntoPrep");
        Settle(player);
        EXPECT_EQ(OpenRoom(), "M3_PreparationRoom");
    });
}

// The clock's lock shows the needles, and is put back after their pick-up when the room is built again: taken, they
// stay taken.
TEST_F(ThirdFloorTest, ATakenItemIsNotLaidBackInTheRoomByTheLockThatShowedIt)
{
    beforeRoom = [] {
        for (const char* done : {"M3303PClockLock", "TakeM3_Item13"})
            GameDataMgr::SaveDo(done);
    };
    PlayIn("M3_303PharmacyRoom", [](Player& player) {
        EXPECT_TRUE(player.Find("Cupboard")->IsActive());
        EXPECT_TRUE(Player::FindAll("M3_303PharmacyRoom/Needles").empty());
    });
}

// Behind the curtain Qiao Lin waits for the tea, and takes it in her close-up; then the chapter ends straight into
// chapter 4, without the end of chapter 3, and a replay goes back to the title.
class HandOverTest : public RoomTest {
protected:
    HandOverTest() { chapter = 3; }
};

TEST_F(HandOverTest, QiaoLinWaitsForTheTeaAndTakesItInHerCloseUpWhichHandsTheGameOnToChapterFour)
{
    PlayIn("M3303BQiaoLinPop", [](Player& player) {
        EXPECT_FALSE(GameDataMgr::IsDo(M3303BQiaoLinPop::kHandedOver));
        EXPECT_TRUE(IsHudShown());
        player.Tap("QiaoLin");
        player.Tap("Give");
        player.WaitUntil([] { return std::ranges::count(Player::Texts(), LanguageMgr::GetText("T3_B3_3")) > 0; },
                         "her waiting for the tea");
        Snapshot(player, "M3303BQiaoLinPop-closeup");

        Bag::Instance->GetItems({"M3_Item36"}, false);
        SelectItem(player, "M3_Item36");
        player.Tap("Give");
        // The tests release every chapter, so chapter 4 begins, at its gate.
        ReadOnUntil(player, [] { return GameDataMgr::PlayingChapter() == 4; }, "chapter 4");
        Snapshot(player, "M3303BQiaoLinPop-handover");
        EXPECT_EQ(GameDataMgr::NowMission(), 4);
        GameDataMgr::LoadChapterData(3);
        EXPECT_TRUE(GameDataMgr::IsDo(M3303BQiaoLinPop::kTeaGiven));
        EXPECT_TRUE(GameDataMgr::IsDo(M3303BQiaoLinPop::kHandedOver));
        EXPECT_EQ(CountInBag("M3_Item36"), 0);
        EXPECT_FALSE(GameDataMgr::_ChapterData->IsEnd());
    });
}

// An ending cut off once the tea was given is played again whole at the next opening, for none of its words were
// saved, and hands over as before.
TEST_F(HandOverTest, AnEndingCutOffAfterTheTeaIsPlayedAgainWhole)
{
    beforeRoom = [] { GameDataMgr::SaveDo(M3303BQiaoLinPop::kTeaGiven); };
    Play([this](Player& player) {
        std::set<std::string> said;
        player.AfterEachFrame(Unowned([&] {
            if (const Ref<Window_Chat> chat = Window_Chat::GetWindow())
                said.insert(chat->ParagraphId());
        }));
        StartChapter(player, "M3303BQiaoLinPop");
        ReadOnUntil(player, [] { return GameDataMgr::PlayingChapter() == 4; }, "chapter 4");
        EXPECT_THAT(said, testing::IsSupersetOf({"C3_028", "C3_029", "C3_0291", "C3_0293"}));
        EXPECT_FALSE(said.contains("C3_100"));
        EXPECT_EQ(GameDataMgr::NowMission(), 4);
    });
}

// An opening after the hand-over plays the short ending; in a replay it ends at the title.
TEST_F(HandOverTest, AnOpeningAfterTheHandOverIsPlayedShortAndAReplayEndsBackAtTheTitle)
{
    beforeRoom = [] {
        for (const char* done : {M3303BQiaoLinPop::kTeaGiven, M3303BQiaoLinPop::kHandedOver})
            GameDataMgr::SaveDo(done);
    };
    Play([this](Player& player) {
        StartChapter(player, "M3303BQiaoLinPop");
        player.WaitUntil([] { return !Player::FindAll("Window_Chat").empty(); }, "Qiao Lin's first words");
        // A replay that has come this far: its record is the replay's, and the title takes it back.
        GameDataMgr::isReview = true;
        ReadOnUntil(player, [] { return !Player::FindAll("Desk").empty(); }, "the bowl on the desk");
        ReadOnUntil(player, [] { return !MissionMgr::NowMission; }, "the title");
        player.Wait(2s);
        EXPECT_TRUE(Player::FindAll("Window_Preview").empty());
        EXPECT_FALSE(Player::FindAll("Window_Start").empty());
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_EQ(GameDataMgr::NowMission(), 3);
        Snapshot(player, "M3303BQiaoLinPop-replay");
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
