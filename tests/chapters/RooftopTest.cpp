// The roof, and the chase that leads to the finale.

#include "chapters/late/altar/M4Altar2.h"
#include "data/records/GameDataMgr.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameBase.h"
#include "scene/GameRoot.h"
#include "shell/LanguageMgr.h"
#include "story/hud/Window_Main.h"
#include "support/RoomTest.h"

#include <set>

namespace lk {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::string kRooftop = "M4Rooftop";

bool IsHudShown()
{
    // A window that does not exist yet counts as hidden, so a false here does not prove that the
    // interface was ever built.
    return Window_Main::m_Instance && Window_Main::m_Instance->GetNode().IsActive();
}

std::string OpenRoom()
{
    // With no room open the name is empty, which matches no room, so a poll that lands between two
    // rooms reads as "not there yet" instead of dereferencing null.
    const Ref<PanelBase> room = PanelMgr::GetOpenedPanelBase();
    return room ? room->GetNode().Name() : "";
}

class RooftopTest : public RoomTest {
protected:
    RooftopTest() { chapter = 4; }
};

// Without the talisman paper the gap only says what is missing.
TEST_F(RooftopTest, TheGapWaitsForTheTalismanPaper)
{
    beforeRoom = [] { GameDataMgr::SaveDo("M4RWoodDoorLock"); };
    PlayIn(kRooftop, [](Player& player) {
        player.Tap("Gap");
        player.Wait(1s);
        // The match is on English words, so it holds only while the fixture's default language is
        // English.
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("talisman paper")));
        EXPECT_EQ(GameRoot::Instance->cgParent->ChildCount(), 0);
        EXPECT_FALSE(GameDataMgr::IsDo("M4RDreamCG"));
    });
}

class ChaseTest : public RooftopTest, public testing::WithParamInterface<int> {
protected:
    ChaseTest() { options.language = GetParam(); }
};

// Run, jump, fall and kick: each scene in its turn, and then the finale, with the interface hidden all the way.
TEST_P(ChaseTest, TheChaseEndsAtTheAltarWithTheInterfaceHidden)
{
    const std::string code = GetParam() == LanguageMgr::kEnglish ? "en" : "zh";
    beforeRoom = [] {
        GameDataMgr::SaveDo("M4RWoodDoorLock");
        // This item is what sets the run apart from the test above: the same tap on the gap now
        // starts the chase.
        GameDataMgr::_ChapterData->AddGoodsItem("M4_Item28");
    };
    PlayIn(kRooftop, [&](Player& player) {
        player.Tap("Gap");
        std::vector<std::string> scenes;
        bool shownDuring = false;
        double sceneAt = 0;
        std::set<std::string> shot;
        // The condition does the watching as well as the waiting: each poll records scenes, takes
        // pictures and taps talk onwards before it looks for the altar.
        player.WaitUntil(
            [&] {
                // A scene is noted only when it differs from the last one noted, so one that stays
                // up over many polls counts once. Two active together would be noted in turn, A,
                // B, A, B, and fail the exact comparison below.
                for (const Ref<Node>& scene : GameRoot::Instance->cgParent->Children())
                    if (scene->IsActive() && (scenes.empty() || scenes.back() != scene->Name())) {
                        scenes.push_back(scene->Name());
                        sceneAt = Clock::Now().count();
                    }
                // The time is checked before the insert, or a scene's name would be used up on its
                // first poll and its picture never taken.
                if (!scenes.empty() && Clock::Now().count() > sceneAt + 1.2 && shot.insert(scenes.back()).second)
                    Snapshot(player, code + "-" + scenes.back());
                // Sampled only while a scene exists, since the interface may still show before the
                // first; one sighting is enough to keep the flag set.
                if (GameRoot::Instance->cgParent->ChildCount() > 0)
                    shownDuring = shownDuring || IsHudShown();
                if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                    player.Tap(onwards);
                return OpenRoom() == "M4Altar2";
            },
            "the altar", 60s);
        EXPECT_FALSE(shownDuring);
        const std::vector<std::string> expected = {"M4RooftopRunAnim", "M4RooftopJumpAnim", "M4RooftopFallDownAnim",
                                                   "M4RooftopKickDoorAnim"};
        EXPECT_EQ(scenes, expected);
        EXPECT_TRUE(GameDataMgr::IsDo("M4RDreamCG"));
        player.Wait(2s);
        EXPECT_FALSE(IsHudShown());
        EXPECT_TRUE(GameBase::CanTouch());
        EXPECT_EQ(GameRoot::Instance->cgParent->ChildCount(), 0) << "the roof takes its scenes away as it closes";
        Snapshot(player, code + "-rooftop-to-altar");
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, ChaseTest, testing::Values(LanguageMgr::kEnglish, LanguageMgr::kSimplifiedChinese),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == LanguageMgr::kEnglish ? std::string("en") : std::string("zh");
                         });

} // namespace
} // namespace lk
