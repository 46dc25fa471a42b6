/*
 * Starts the game straight in a room of a chapter and gives tests the steps to play it. The
 * constructor joins the game's content with the tests' in one folder, which a hook makes the
 * game's content path. PlayIn goes through StartChapter, then Settle, then the script. The free
 * functions act on the game's global managers and, where a player would tap, through Player.
 */
#include "support/RoomTest.h"

#include "data/assets/ABMgr.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/Resources.h"
#include "engine/system/Device.h"
#include "engine/ui/graphics/Image.h"
#include "puzzle/rooms/MissionMgr.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "shell/GameMgr.h"
#include "story/bag/Bag.h"
#include "story/bag/BagItem.h"
#include "story/hud/Window_Main.h"
#include "support/TestClasses.h"
#include "ui/curtains/GameTransition.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowBase.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// Makes a content folder of links: the game's bundles, and the tests' beside them.
void JoinContent(const fs::path& joined)
{
    fs::create_directories(joined / BundleFormat::kBundleFolder);
    fs::create_symlink(Device::StreamingAssetsPath() / BundleFormat::kResourcesFile,
                       joined / BundleFormat::kResourcesFile);
    for (const fs::path& source : {Device::StreamingAssetsPath(), fs::path(LATCHKEY_TEST_CONTENT)}) {
        for (const fs::directory_entry& bundle : fs::directory_iterator(source / BundleFormat::kBundleFolder)) {
            const fs::path link = joined / BundleFormat::kBundleFolder / bundle.path().filename();
            // The game's folder is gone through first, so where both have a bundle of the same
            // name, the game's is the one linked.
            if (!fs::exists(link))
                fs::create_symlink(bundle, link);
        }
    }
}

// A room counts as at rest only when every source of delay or blocked touches is clear, including
// an open chat window.
bool IsAtRest()
{
    return PanelMgr::openedPanelBase && !PanelMgr::IsSwitching() && !ABMgr::IsAnyLoading() && !UITransition::IsPlay()
           && !GameTransition::IsPlay() && GameBase::CanTouch() && GameBase::CanUITouch()
           && Player::FindAll("Window_Chat").empty();
}

} // namespace

RoomTest::RoomTest()
{
    JoinContent(m_Content.Path());
    beforeStart = [this] {
        RegisterTestClasses();
        Device::SetStreamingAssetsPath(m_Content.Path());
        Resources::AddOverlay(LATCHKEY_TEST_CONTENT);
    };
}

void RoomTest::StartChapter(Player& player, const std::string& room)
{
    // The managers used below exist only once the game has started.
    player.WaitUntil([] { return GameMgr::Instance && !ABMgr::IsAnyLoading(); }, "the game to start");
    // What the title screen has opened would otherwise stay above the room.
    for (const Ref<WindowBase>& window : GameMgr::Instance->GetNode().GetComponentsInChildren<WindowBase>())
        window->Close();
    if (GameMgr::Instance->m_StartHome)
        GameMgr::Instance->m_StartHome->SetActive(false);

    GameDataMgr::SaveSetting("GuideOK");
    GameDataMgr::SetNowMission(chapter);
    GameDataMgr::LoadChapterData(chapter);
    // An empty name leaves the save's own room in place, which is how Resume goes on.
    if (!room.empty())
        GameDataMgr::SetExitPanelName(room);
    // Comes after LoadChapterData, so that what the hook sets lands in the loaded record, and
    // before StartMission, so that the room already finds it.
    beforeRoom();
    MissionMgr::StartMission(chapter);
}

void RoomTest::PlayIn(const std::string& room, const std::function<void(Player&)>& script)
{
    Play([&](Player& player) {
        StartChapter(player, room);
        Settle(player);
        script(player);
    });
}

void Settle(Player& player)
{
    // One thing may lead to the next a few frames later.
    constexpr int kQuietFrames = 10;
    int quiet = 0;
    player.WaitUntil(
        [&] {
            // Any unrest or tap starts the count again: nine quiet checks and then a dialogue mean
            // ten more after it.
            quiet = IsAtRest() ? quiet + 1 : 0;
            for (const char* way : {"PutAway", "ChatArea"}) {
                if (const Ref<Node> onwards = Player::FindReachable(way)) {
                    player.Tap(onwards);
                    quiet = 0;
                }
            }
            return quiet >= kQuietFrames;
        },
        "the room to come to rest");
}

void EnterRoom(Player& player, const std::string& room)
{
    // Opens the room directly, without an arrow or a door that leads there.
    PanelMgr::OpenPanel(room);
    Settle(player);
}

void PressReset(Player& player)
{
    player.Tap("Window_Main/Reset");
}

void PressSkip(Player& player)
{
    constexpr int kPlentyOfGold = 99;
    // Without ads and with 99 more gold, the skip can be paid for whatever the save held. The
    // dialog to confirm is answered only in a build where IsPay holds.
    GameDataMgr::_SettingUserData->SeViewAds(false);
    GameDataMgr::_SettingUserData->AddGold(kPlentyOfGold);
    player.Tap("Window_Main/Skip");
    if (GameMgr::IsPay())
        player.Tap("DialogYes");
}

void ClosePop(Player& player)
{
    player.Tap(GameRoot::Instance->popCloseBtn);
}

void ReadOnUntil(Player& player, const std::function<bool()>& condition, std::string_view what, Seconds limit)
{
    player.WaitUntil(
        [&] {
            // The tap comes before the check, so a dialogue on the screen may move on once more in
            // the very pass where the condition turns out to hold.
            if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                player.Tap(onwards);
            return condition();
        },
        what, limit);
}

bool IsHudShown()
{
    // The HUD's instance is tested first because it may not exist yet; the answer is then false.
    return Window_Main::m_Instance && Window_Main::m_Instance->GetNode().IsActive()
           && GameRoot::Instance->m_Arrows->IsActive();
}

std::string OpenRoom()
{
    const Ref<PanelBase> room = PanelMgr::GetOpenedPanelBase();
    return room ? room->GetNode().Name() : "";
}

void SelectItem(Player& player, const std::string& item)
{
    // A slot can exist before its icon is shown, so both are awaited before the tap.
    const auto hasLanded = [&] {
        const Ref<BagItem> slot = Bag::Instance->GetItemByID(item);
        return slot && slot->Icon()->IsActiveAndEnabled();
    };
    player.WaitUntil(hasLanded, item + " in the bag");
    // An item that is already selected is left alone, so calling this twice taps once.
    if (!Bag::Instance->ItemIsSelect(item))
        player.Tap(Bag::Instance->GetItemByID(item));
}

int CountInBag(const std::string& item)
{
    // Counts in the chapter's record, not in the slots on the screen, and an item held twice
    // counts as 2.
    return static_cast<int>(std::ranges::count(GameDataMgr::_ChapterData->GetGoodsItems(), item));
}

} // namespace lk
