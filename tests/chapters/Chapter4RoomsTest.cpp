#include "data/records/GameDataMgr.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerTargets.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/pops/PopMgr.h"
#include "shell/LanguageMgr.h"
#include "support/RoomTest.h"

namespace lk {
namespace {

// The rooms of the last chapter that can be entered so far, and the order a player meets them.
const std::vector<std::string> kRooms = {
    "M4Staircase",    "M4SuLi",      "M4Room1", "M4MuYiZhou", "M4404BedroomMan", "M4404BedroomWomen",
    "M4_ViewingRoom", "M4_Mortuary", "M4Altar", "M4Rooftop",  "M4Altar2"};

// What a tap may bring about: words on the screen, a close-up, or another room.
struct Look {
    std::vector<std::string> texts;
    size_t pops;
    std::string room;

    bool operator==(const Look&) const = default;
};

Look LookNow()
{
    const Ref<PanelBase> room = PanelMgr::GetOpenedPanelBase();
    return {Player::Texts(), PopMgr::OpenedPops().size(), room ? room->GetNode().Name() : ""};
}

// The names of what can be tapped in the open room, its close-ups left out.
std::vector<std::string> TappableInRoom()
{
    const Ref<Node> room = &PanelMgr::GetOpenedPanelBase()->GetNode();
    std::vector<std::string> names;
    for (const Ref<Node>& node : PointerTargets::All()) {
        bool inRoom = false;
        for (Ref<Node> up = node; up && !inRoom; up = up->Parent())
            inRoom = up == room;
        if (inRoom && PointerTargets::FindSpot(node))
            names.push_back(node->Name());
    }
    return names;
}

struct RoomInLanguage {
    std::string room;
    int language;
    std::string_view code;
};

class Chapter4RoomsTest : public RoomTest, public testing::WithParamInterface<RoomInLanguage> {
protected:
    Chapter4RoomsTest()
    {
        chapter = 4;
        options.language = GetParam().language;
        // The stairs' ad gate has its own test.
        beforeRoom = [] { GameDataMgr::SaveDo("GameAdvertising2"); };
    }
};

std::vector<RoomInLanguage> RoomsInLanguages()
{
    std::vector<RoomInLanguage> cases;
    for (const auto& [language, code] :
         {std::pair{LanguageMgr::kEnglish, "en"}, {LanguageMgr::kSimplifiedChinese, "zh"}})
        for (const std::string& room : kRooms)
            cases.push_back({room, language, code});
    return cases;
}

// Every tap in a fresh room answers, in words or by opening something: nothing a player can touch is mute.
TEST_P(Chapter4RoomsTest, EverythingThatCanBeTappedAnswers)
{
    const std::string room = GetParam().room;
    const std::string shot = fmt::format("{}/{}", GetParam().code, room);
    PlayIn(room, [&](Player& player) {
        Snapshot(player, shot);
        const std::vector<std::string> tappable = TappableInRoom();
        EXPECT_FALSE(tappable.empty());
        for (const std::string& name : tappable) {
            EnterRoom(player, room);
            const Ref<Node> node = Player::FindReachable(name);
            if (!node)
                continue;
            const Look before = LookNow();
            player.Tap(node);
            player.Wait(1.5s);
            EXPECT_NE(LookNow(), before) << name << " in " << room << " says nothing";
            Snapshot(player, shot + "-" + name);
            PopMgr::CloseAll();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Rooms, Chapter4RoomsTest, testing::ValuesIn(RoomsInLanguages()),
                         [](const testing::TestParamInfo<RoomInLanguage>& info) {
                             return fmt::format("{}_{}", info.param.room, info.param.code);
                         });

} // namespace
} // namespace lk
