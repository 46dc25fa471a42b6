// Whatever takes a tap in a room answers it, whether it is ready or not: every room of the prologue and chapter 1,
// as a new player first finds it, and the close-ups that open from there.

#include "data/records/GameDataMgr.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/locks/LockBase.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopBase.h"
#include "scene/pops/PopMgr.h"
#include "story/bag/Bag.h"
#include "support/RoomTest.h"
#include "ui/UITopFloatText.h"

#include <set>

namespace lk {
namespace {

using testing::IsEmpty;

// What a tap may change that a player would notice.
struct View {
    std::multiset<std::string> texts;
    std::string room;
    std::string pop;
    std::map<std::string, std::string> flags;
};

View Look()
{
    View view;
    for (std::string& text : Player::Texts())
        view.texts.insert(std::move(text));
    if (PanelMgr::openedPanelBase)
        view.room = PanelMgr::openedPanelBase->m_OperationName;
    if (PopMgr::IsHavePop())
        view.pop = PopMgr::GetLasePopBase()->Name();
    if (GameDataMgr::_ChapterData)
        for (const auto& [key, value] : GameDataMgr::_ChapterData->Entries())
            view.flags.emplace(key, value);
    return view;
}

bool Answered(const View& before, const View& after)
{
    const bool newWords = std::ranges::any_of(after.texts, [&](const std::string& text) {
        return !text.empty() && after.texts.count(text) > before.texts.count(text);
    });
    return newWords || after.room != before.room || after.pop != before.pop || after.flags != before.flags;
}

bool IsUnder(Ref<Node> node, const Node& root)
{
    for (; node; node = node->Parent())
        if (node.Get() == &root)
            return true;
    return false;
}

std::string NameOf(const Ref<Node>& node)
{
    return node->Parent() ? node->Parent()->Name() + "/" + node->Name() : node->Name();
}

std::vector<Ref<Node>> TargetsUnder(const Node& root)
{
    std::vector<Ref<Node>> targets;
    for (const Ref<Node>& node : PointerTargets::All())
        if (IsUnder(node, root) && node != GameRoot::Instance->popCloseBtn)
            targets.push_back(node);
    return targets;
}

struct RoomCase {
    int chapter;
    std::string room;
    // Done before the room is entered; none for a room as a new player first finds it.
    std::vector<std::string> flags = {};
    std::string name = room;
};

class RemarksTest : public RoomTest, public testing::WithParamInterface<RoomCase> {
protected:
    RemarksTest()
    {
        chapter = GetParam().chapter;
        beforeRoom = [] {
            for (const std::string& flag : GetParam().flags)
                GameDataMgr::SaveDo(flag);
        };
    }

    // Taps each of them in turn, and puts the room back as it was found after each.
    void TapEach(Player& player, const std::vector<Ref<Node>>& targets, const std::string& pop)
    {
        for (const Ref<Node>& target : targets) {
            const std::optional<Vec2> spot = target ? PointerTargets::FindSpot(target) : std::nullopt;
            if (!spot || !target->IsActiveInHierarchy())
                continue;
            const std::string name = NameOf(target);
            const View before = Look();
            player.TapAt(*spot);
            player.Wait(0.6s);
            const View after = Look();
            if (!Answered(before, after))
                silent.push_back(pop.empty() ? name : pop + ": " + name);
            else if (pop.empty() && after.pop != before.pop && !after.pop.empty())
                SweepPop(player, after.pop);
            Restore(player, pop);
        }
    }

    // A close-up's own things; a lock's pieces answer by moving.
    void SweepPop(Player& player, const std::string& pop)
    {
        Settle(player);
        const Ref<PopBase> open = PopMgr::GetLasePopBase();
        if (!open || open->Name() != pop || open->GetComponent<LockBase>() || !swept.insert(pop).second)
            return;
        TapEach(player, TargetsUnder(open->GetNode()), pop);
    }

    void Restore(Player& player, const std::string& pop)
    {
        // The banner keeps its last words once it has faded, and the same remark again must count as an answer.
        player.Wait(5s);
        UITopFloatText::Instance->m_Text->SetText({});
        Settle(player);
        while (PopMgr::IsHavePop() && PopMgr::GetLasePopBase()->Name() != pop) {
            ClosePop(player);
            Settle(player);
        }
        if (PanelMgr::openedPanelBase->m_OperationName != GetParam().room)
            EnterRoom(player, GetParam().room);
        if (Bag::Instance)
            Bag::Instance->CancelSelectedItem();
    }

    std::vector<std::string> silent;
    std::set<std::string> swept;
};

TEST_P(RemarksTest, EveryThingThatTakesATapAnswersIt)
{
    PlayIn(GetParam().room, [this](Player& player) {
        TapEach(player, TargetsUnder(PanelMgr::openedPanelBase->GetNode()), "");
        EXPECT_THAT(silent, IsEmpty());
    });
}

const RoomCase kRooms[] = {
    {0, "M0Room"},
    {1, "M1_ApartmentExternal"},
    {1, "M1_ApartmentExternal", {"ShowM1AText", "P1_003", "M1RucksackLock", "P1_003_2", "UseM1_Item0"}, "YardLater"},
    {1,
     "M1_ApartmentInterior",
     {"M1AAbacusLock", "UseM1_Item2", "M1PIBikeLock", "M1MailboxLock", "M1ScratchCard"},
     "LobbyLater"},
    {1, "M1_ApartmentInterior"},
    {1, "M1Passage4_1"},
    {1, "M1_401LivingRoom"},
    {1, "M1_401Bedroom"},
    {1, "M1_402LivingRoom"},
    {1, "M1Passage4_2"},
    {1, "M1_404LivingRoom"},
    {1, "M1_404DiningRoom"},
    {1, "M1_404Bedroom"},
    // The latchkey taken and the flower shown on the television, but no scissors yet.
    {1,
     "M1_404Bedroom",
     {"M1404BPassWordBoxLock", "TouchM1_Item20", "M1404LRTV", "C1_074"},
     "M1_404BedroomWithoutScissors"},
};
INSTANTIATE_TEST_SUITE_P(Chapters, RemarksTest, testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<RoomCase>& room) { return room.param.name; });

} // namespace
} // namespace lk
