// The cut-scenes of Su Li's room, Room 1 and Mu Yizhou's room.

#include "bot/walk/Walker.h"
#include "chapters/HisFlat.h"
#include "data/records/GameDataMgr.h"
#include "engine/render/CameraFilter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "story/dialogue/Window_Chat.h"
#include "story/hud/Window_Main.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The chapter's scenes are long.
void TalkUntil(Player& player, const std::function<bool()>& condition, std::string_view what)
{
    ReadOnUntil(player, condition, what, 60s);
}

class Chapter4ScenesTest : public RoomTest, public testing::WithParamInterface<int> {
protected:
    Chapter4ScenesTest()
    {
        chapter = 4;
        options.language = GetParam();
    }

    static std::string Code() { return GetParam() == LanguageMgr::kEnglish ? "en" : "zh"; }
};

// The dream plays once, in whichever of the two rooms she enters first, and leaves the interface shown.
TEST_P(Chapter4ScenesTest, TheDreamPlaysOnceInEitherRoom)
{
    for (const auto& [first, second] : {std::pair{"M4Room1", "M4MuYiZhou"}, {"M4MuYiZhou", "M4Room1"}}) {
        SCOPED_TRACE(first);
        beforeRoom = [] { GameDataMgr::SaveDo("PlayerDreamCG"); };
        PlayIn("M4SuLi", [&](Player& player) {
            GameDataMgr::DeleteData("PlayerDreamCG");
            PanelMgr::OpenPanel(first);
            const auto dreaming = [&] {
                const Ref<PanelBase> room = PanelMgr::GetOpenedPanelBase();
                const Ref<Node> dream =
                    room && room->GetNode().Name() == first ? room->GetNode().Find("Dream") : nullptr;
                return dream && dream->IsActive();
            };
            TalkUntil(player, dreaming, "the dream to begin");
            EXPECT_FALSE(IsHudShown());
            player.Wait(3500ms);
            Snapshot(player, fmt::format("{}-{}-dream", Code(), first));
            TalkUntil(player, [] { return GameDataMgr::IsDo("PlayerDreamCG"); }, "the dream");
            TalkUntil(player, [] { return !Player::FindReachable("ChatArea") && IsHudShown(); }, "the room after it");
            EXPECT_TRUE(GameBase::CanTouch());
            EnterRoom(player, second);
            player.Wait(2s);
            EXPECT_FALSE(PanelMgr::GetOpenedPanelBase()->GetNode().Find("Dream")->IsActive())
                << "it is not dreamt twice";
            EXPECT_TRUE(IsHudShown());
        });
    }
}

// The shrine's glass shows Mu Yizhou, and Room 1 opens with the interface back although its dream is long played.
TEST_P(Chapter4ScenesTest, AfterTheShrineRoom1HasItsInterface)
{
    beforeRoom = HoldTheRemote;
    PlayIn("M4MuYiZhou", [](Player& player) {
        PressTheRemoteAtTheFan(player);
        bool sawHim = false;
        TalkUntil(
            player,
            [&] {
                const Ref<PanelBase> room = PanelMgr::GetOpenedPanelBase();
                const Ref<Node> him =
                    room && OpenRoom() == "M4MuYiZhou" ? room->GetNode().Find("Shrine/Glass/Yizhou") : nullptr;
                if (!sawHim && him && him->IsActiveInHierarchy()) {
                    Snapshot(player, Code() + "-M4MuYiZhou-glass");
                    sawHim = true;
                }
                return OpenRoom() == "M4Room1";
            },
            "Room 1");
        EXPECT_TRUE(sawHim);
        Settle(player);
        EXPECT_TRUE(IsHudShown());
        EXPECT_TRUE(GameBase::CanTouch());
        EnterRoom(player, "M4MuYiZhou");
        player.Tap("Sword");
        Settle(player);
        EXPECT_EQ(CountInBag("M4_Item46"), 1);
    });
}

// Her own room: something stirs behind the curtain once; the candles fold the room away into Room 1, which then has
// its interface even though the dream has already played.
TEST_P(Chapter4ScenesTest, SuLisRoomFoldsAwayIntoRoom1)
{
    beforeRoom = [] { GameDataMgr::SaveDo("PlayerDreamCG"); };
    PlayIn("M4SuLi", [](Player& player) {
        EXPECT_TRUE(GameDataMgr::IsDo("M4SuLiCG"));
        EXPECT_TRUE(Player::FindReachable("Hiding"));
        player.Tap("Altar");
        bool hiddenDuring = false;
        bool folded = false;
        TalkUntil(
            player,
            [&] {
                hiddenDuring = hiddenDuring || !IsHudShown();
                const std::vector<Ref<Node>> dark = Player::FindAll("Fold/Dark");
                if (!folded && !dark.empty() && dark[0]->GetComponent<CanvasGroup>()->Alpha() > 0.4f) {
                    Snapshot(player, Code() + "-M4SuLi-folding");
                    folded = true;
                }
                return OpenRoom() == "M4Room1";
            },
            "Room 1");
        EXPECT_TRUE(hiddenDuring);
        Settle(player);
        EXPECT_TRUE(IsHudShown());
        EnterRoom(player, "M4SuLi");
        EXPECT_TRUE(Player::FindReachable("Hiding")) << "the eye stays once it has been seen";
        EXPECT_TRUE(IsHudShown());
    });
}

// A quit in the words at the candles leaves them owed, and the next opening plays the candles' scene again from its
// start, into Room 1.
TEST_P(Chapter4ScenesTest, TheCandlesSceneCutShortByAQuitPlaysAgainIntoRoom1)
{
    beforeRoom = [] {
        for (const char* done : {"M4SuLiCG", "PlayerDreamCG"})
            GameDataMgr::SaveDo(done);
        Window_Chat::OweChat("C4_017", ChatSaveType::ChatSaveNoSave);
    };
    PlayIn("M4SuLi", [](Player& player) {
        TalkUntil(player, [] { return OpenRoom() == "M4Room1"; }, "Room 1");
        Settle(player);
        EXPECT_TRUE(IsHudShown());
        EXPECT_FALSE(Window_Chat::HasOwedChat());
    });
}

// The projector shows the block's children one slide after another, and then the cut-up last slide.
TEST_P(Chapter4ScenesTest, TheSlideShowEndsOnTheCutUpSlide)
{
    PlayIn("M4_ViewingRoom", [](Player& player) {
        player.Tap("Projector");
        bool hiddenDuring = false;
        bool shot = false;
        TalkUntil(
            player,
            [&] {
                hiddenDuring = hiddenDuring || !IsHudShown();
                const Ref<Node> slide = PanelMgr::GetOpenedPanelBase()->GetNode().Find("Slides/Slide1");
                if (!shot && slide && slide->IsActiveInHierarchy()
                    && slide->GetComponent<CanvasGroup>()->Alpha() > 0.9f) {
                    Snapshot(player, Code() + "-M4_ViewingRoom-slides");
                    shot = true;
                }
                return Window_Chat::IsChat("C4_074");
            },
            "the words after the slides");
        Settle(player);
        EXPECT_TRUE(hiddenDuring);
        EXPECT_TRUE(GameDataMgr::IsDo("M4VRSlides"));
        EXPECT_TRUE(Player::FindReachable("M2ProjectorLock/Knob0"));
        EXPECT_FALSE(PanelMgr::GetOpenedPanelBase()->GetNode().Find("Slides")->IsActive());
        Snapshot(player, Code() + "-M4_ViewingRoom-cut-slide");
    });
}

// Her father's watch beeps in his room until it is taken, and not beyond the room.
TEST_P(Chapter4ScenesTest, TheWatchBeepsUntilTaken)
{
    PlayIn("M4404BedroomMan", [](Player& player) {
        EXPECT_TRUE(SoundManager::Effect2IsPlay());
        EnterRoom(player, "M4Room1");
        EXPECT_FALSE(SoundManager::Effect2IsPlay());
        GameDataMgr::SaveDo("TakeM4_Item7");
        EnterRoom(player, "M4404BedroomMan");
        EXPECT_FALSE(SoundManager::Effect2IsPlay());
    });
}

// From her mother's window the world goes grey, and a small shadow knocks at the hut's door; then colour comes back.
TEST_P(Chapter4ScenesTest, TheWindowShowsTheShadowAtTheHut)
{
    PlayIn("M4404BedroomWomen", [](Player& player) {
        player.Tap("Window");
        bool grey = false;
        TalkUntil(
            player,
            [&] {
                if (!grey && GameRoot::Instance->m_Gray->IsEnabled()
                    && !Player::FindAll("M4404BShadowVision/Shadow").empty()) {
                    player.Wait(2s);
                    Snapshot(player, Code() + "-M4404BedroomWomen-shadow");
                    grey = true;
                }
                return Window_Chat::IsChat("C4_100");
            },
            "the words after the window");
        Settle(player);
        EXPECT_TRUE(grey);
        EXPECT_FALSE(GameRoot::Instance->m_Gray->IsEnabled());
        EXPECT_TRUE(IsHudShown());
        EXPECT_TRUE(GameBase::CanUITouch());
        EnterRoom(player, "M4Room1");
        EXPECT_EQ(GameRoot::Instance->cgParent->ChildCount(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, Chapter4ScenesTest,
                         testing::Values(LanguageMgr::kEnglish, LanguageMgr::kSimplifiedChinese),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == LanguageMgr::kEnglish ? std::string("en") : std::string("zh");
                         });

} // namespace
} // namespace lk
