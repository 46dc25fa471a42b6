/*
 * Turns the wishes of a walk, such as tapping a node, using an item or opening a lock, into
 * touches by Player, and waits until the game has dealt with each. Nearly all of it rests on
 * WaitUntil, which on every look first answers whatever has come between, then tests its
 * condition, then lets a few frames pass. Reach uses it to wait for a node before a touch, and
 * Settle to wait for calm after one. Pictures are taken along the way by Look and WatchCutScene,
 * and only when an album has been set.
 */
#include "bot/walk/Walker.h"

#include "bot/solvers/Solvers.h"
#include "data/records/GameDataMgr.h"
#include "devtools/pages/DevelopeChapter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerTargets.h"
#include "engine/window/Offscreen.h"
#include "puzzle/locks/controllers/ComponentSkip.h"
#include "puzzle/rooms/PanelBase.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "scene/pops/PopMgr.h"
#include "story/bag/Bag.h"
#include "story/bag/BagItemInfoPop.h"
#include "story/dialogue/Window_Chat.h"
#include "story/guide/Guide.h"
#include "story/guide/GuideStep.h"
#include "story/hud/Window_Main.h"
#include "story/phone/PhoneChat.h"
#include "story/phone/Window_Phone.h"
#include "ui/curtains/GameTransition.h"
#include "ui/curtains/UITransition.h"
#include "ui/windows/WindowManager.h"

namespace lk {

namespace {

// How often it looks up, and how many looks in a row must find all calm: scripts pause between their steps.
constexpr int kFramesPerLook = 4;
// Settle's first look has no earlier one to be measured against and does not count, so with 4
// frames to a look the soonest it can end is 6 * 4 = 24 frames after it began.
constexpr int kCalmLooks = 6;
// More windows or pops than ever lie on each other.
constexpr int kMostLayers = 8;
constexpr int kMostStagesSkipped = 8;
constexpr Seconds kCutSceneShotGap = 1.5s;

// Buttons that stand between the player and the game, in the order in which it prefers them.
// An ad gate is passed as a player would, whenever one stands before a room.
constexpr std::string_view kInterruptions[] = {"Window_Chat/Answer0", "ChatArea", "PutAway", "TakeResult", "PassGate"};
constexpr std::string_view kThreadButtons[] = {"Window_Phone/Answer0", "SendPrompt"};
// What closes each window that a player can leave open.
constexpr std::string_view kWindowExits[] = {"DialogNo",     "DialogOk",   "CloseHints", "CloseSettings",
                                             "CloseStore",   "CloseOffer", "CloseMerge", "CloseBig",
                                             "CloseMidText", "ClosePhone", "CloseLens",  "PutLensAway"};
constexpr std::string_view kWaysToTitle[] = {"Window_Declaration/Confirm", "Window_Preview/Home", "Window_Start/Close",
                                             "Btn_Know"};
// Kept apart from the ways to the title because EnterGame taps it, while BackToTitle takes its
// being reachable as the sign of arrival.
constexpr std::string_view kTitleStart = "Window_Start/Start";
// The story's last room keeps the interface hidden to its end: there the player plays without it.
constexpr std::string_view kRoomWithoutInterface = "M4Altar2";

// Hidden with the interface, the bar cannot be touched, and a chosen item stays chosen until it is back.
bool IsBarShown()
{
    // One slot that can be touched is enough. The bag must exist: PutEverythingAway tests
    // Bag::Instance before it asks.
    return std::ranges::any_of(Bag::Instance->Slots(),
                               [](const Ref<BagItem>& slot) { return PointerTargets::FindSpot(slot).has_value(); });
}

bool IsOpen(std::string_view window)
{
    const Ref<WindowBase> found = WindowManager::FindWindow(window);
    return found && found->isOpen;
}

// False as well when there is no phone window or no chat in it, so callers need not check for
// either.
bool IsThreadRunning()
{
    const Ref<WindowBase> phone = WindowManager::FindWindow("Window_Phone");
    const Ref<PhoneChat> chat = phone ? phone->GetNode().GetComponentInChildren<PhoneChat>() : nullptr;
    return chat && chat->m_IsBeginChat;
}

// The HUD is left out, or IsWindowOpen would count it as a window lying over the room and
// DescribeView would add it to the view's name.
std::vector<Ref<WindowBase>> OpenWindows()
{
    std::vector<Ref<WindowBase>> windows;
    for (const Ref<Node>& root : Scene::Roots())
        std::ranges::copy_if(root->GetComponentsInChildren<WindowBase>(), std::back_inserter(windows),
                             [](Ref<WindowBase> window) { return window->isOpen && !window.As<Window_Main>(); });
    return windows;
}

bool IsAnyReachable(std::span<const std::string_view> paths)
{
    return std::ranges::any_of(paths, [](std::string_view path) { return bool(Player::FindReachable(path)); });
}

bool IsUnlocking(Ref<PopBase> pop)
{
    return std::ranges::any_of(pop->GetNode().GetComponentsInChildren<LockBase>(), &LockBase::IsCompleting,
                               [](Ref<LockBase> lock) { return lock.Get(); });
}

} // namespace

Walker::Walker(Player& player)
    : player(player)
{
}

namespace {

// Shared by all walkers, and built on first use, so lines can be added before any Walker exists.
std::set<std::string>& ChanceLines()
{
    static std::set<std::string> lines;
    return lines;
}

} // namespace

void Walker::SaysByChance(const std::vector<std::string>& paragraphs)
{
    ChanceLines().insert(paragraphs.begin(), paragraphs.end());
}

bool Walker::IsSaidByChance(const std::string& paragraph)
{
    return ChanceLines().contains(paragraph);
}

std::string Walker::Room()
{
    return PanelMgr::openedPanelBase ? PanelMgr::openedPanelBase->m_OperationName : std::string();
}

// The result names pictures, tells Look which views are new and ends up in the message of Stuck. A
// room M4Altar2 with a pop P over it gives "M4Altar2-P". As the paragraph of an open dialogue is
// part of it, each paragraph counts as a view of its own.
std::string Walker::DescribeView()
{
    std::string view = Room();
    for (const Ref<PopBase>& pop : PopMgr::OpenedPops())
        view += "-" + pop->Name();
    for (const Ref<WindowBase>& window : OpenWindows())
        view += "-" + window->Name();
    if (Bag::Instance && Bag::Instance->ItemInfoPop()->IsOpen())
        view += "-" + Bag::Instance->ItemInfoPop()->ItemId();
    if (IsOpen("Window_Chat"))
        view += "-" + Window_Chat::GetWindow()->ParagraphId();
    return view;
}

bool Walker::IsDone(const std::string& flag)
{
    return GameDataMgr::IsDo(flag);
}

bool Walker::Holds(const std::string& item)
{
    return Bag::Instance && Bag::Instance->GetItemByID(item);
}

bool Walker::IsWithoutInterface()
{
    return Room() == kRoomWithoutInterface;
}

// The open room is tested first and the bag last, so Bag::Instance is not touched while there is
// no room.
bool Walker::IsCalm()
{
    const Ref<Window_Main> hud = Window_Main::m_Instance;
    const bool hasInterface = (hud && hud->GetNode().IsActive()) || IsWithoutInterface();
    return PanelMgr::openedPanelBase && hasInterface && !IsBehindCurtain() && GameBase::CanTouch()
           && GameBase::CanUITouch() && !IsOpen("Window_Chat") && !IsThreadRunning()
           && !Bag::Instance->ItemInfoPop()->IsOpen();
}

bool Walker::IsBehindCurtain()
{
    return UITransition::IsPlay() || GameTransition::IsPlay() || PanelMgr::IsSwitching();
}

bool Walker::IsAwaitingAnswer()
{
    return IsAnyReachable(kInterruptions) || (IsThreadRunning() && IsAnyReachable(kThreadButtons));
}

bool Walker::IsWindowOpen()
{
    return !OpenWindows().empty();
}

// A completing lock is looked for first, since the game may be calm or not while it opens. Without
// a room there is no scene to play, so the title counts as free play.
Walker::Moment Walker::NowPlaying()
{
    if (std::ranges::any_of(PopMgr::OpenedPops(), IsUnlocking))
        return Moment::Unlock;
    return Room().empty() || IsCalm() ? Moment::FreePlay : Moment::CutScene;
}

bool Walker::TapIfReachable(std::string_view path)
{
    if (!Player::FindReachable(path))
        return false;
    Look();
    // Look may let time pass for a picture, and the node can be gone by then, so it is looked up
    // again. The answer is true even if it has vanished: something was there, and the caller
    // should look afresh.
    const Ref<Node> node = Player::FindReachable(path);
    if (node)
        player.Tap(node);
    return true;
}

// Does at most one thing per call and returns true if it did, whereupon WaitUntil lets frames pass
// before it asks again. The order matters: an ad is sat out before any button is tried, and while
// a thread runs the guide's finger is not followed.
bool Walker::AnswerInterruption()
{
    const auto tap = [this](std::string_view path) { return TapIfReachable(path); };

    // Closing an ad early forfeits its reward.
    if (!Player::FindAll("AdCard").empty()) {
        Look();
        player.WaitUntil([] { return Player::FindAll("AdCard").empty(); }, "the ad to end");
        return true;
    }
    if (std::ranges::any_of(kInterruptions, tap) || tap("CloseOffer"))
        return true;
    if (IsThreadRunning())
        return std::ranges::any_of(kThreadButtons, tap) || tap("CloseHints") || tap("CloseSettings");

    // The overlay of a strong step takes the tap itself and passes it on.
    const Ref<Node> pointedAt = Guide::Instance ? Guide::Instance->Target() : nullptr;
    if (!pointedAt)
        return false;
    const Vec2 spot = PointerTargets::ScreenBounds(pointedAt).Centre();
    // The guide is followed only where its own overlay would receive the tap. If something else
    // lies on that spot, the step is left alone.
    if (PointerTargets::TapTargetAt(spot) == Ref<Node>(Guide::Instance)) {
        Look("guide-" + pointedAt->Name());
        player.TapAt(spot);
        return true;
    }
    return false;
}

void Walker::WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds limit)
{
    const Clock::Elapsed deadline = Clock::RealTime() + limit;
    // Interruptions come first, so the condition is not even asked on a look that answered one.
    // Time spent on them counts towards the limit, which is measured in real time. Conditions may
    // tap things themselves, as those of Reach and EnterGame do.
    while (AnswerInterruption() || !condition()) {
        if (Clock::RealTime() > deadline)
            throw Stuck(fmt::format("Waited in vain for {}, looking at {}", what, DescribeView()));
        WatchCutScene();
        player.Step(kFramesPerLook);
    }
}

void Walker::Settle()
{
    int calmLooks = 0;
    std::int64_t lastLook = 0;
    WaitUntil(
        [&] {
            const bool roomless = (IsOpen("Window_Preview") || IsOpen("Window_Start")) && !IsBehindCurtain();
            // This condition is not asked on a look that answered an interruption, which shows as
            // a gap in the frames. After a look at frame 100, one at 104 carries the count on; if
            // 104 went to a dialogue, the next comes at 108 or later and the count starts again
            // from 0.
            const bool uninterrupted =
                Clock::FrameCount() - std::exchange(lastLook, Clock::FrameCount()) == kFramesPerLook;
            calmLooks = uninterrupted && (roomless || IsCalm()) ? calmLooks + 1 : 0;
            return calmLooks >= kCalmLooks;
        },
        "the game to take touches again", 300s);
}

Ref<Node> Walker::Reach(std::string_view path)
{
    // A thread that a quit cut off comes back on the phone by itself, which then lies over the room.
    const auto reachable = [this, path] {
        if (Player::FindReachable(path))
            return true;
        const Ref<WindowBase> phone = WindowManager::FindWindow("Window_Phone");
        const auto outsidePhone = [](Ref<Node> node) { return !node->GetComponentInParent<Window_Phone>(); };
        // The phone is put away only if the wanted node lies outside it and no thread is running;
        // otherwise a search for a button on the phone would close the phone.
        if (phone && phone->isOpen && !IsThreadRunning() && std::ranges::any_of(Player::FindAll(path), outsidePhone))
            TapIfReachable("ClosePhone");
        return false;
    };
    const auto wait = [&] { WaitUntil(reachable, fmt::format("a way to touch {}", path), 20s); };
    wait();
    Look();
    // Taking the picture lets time pass, in which something may have covered the node, so it is
    // waited for once more.
    wait();
    return Player::FindReachable(path);
}

void Walker::Tap(std::string_view path)
{
    player.Tap(Reach(path));
    Settle();
}

void Walker::Drag(std::string_view path, std::string_view onto)
{
    const Ref<Node> dragged = Reach(path);
    player.Drag(dragged, player.Find(onto));
    Settle();
}

void Walker::Scratch(std::string_view path, const std::string& flag, float spacing)
{
    const Ref<Node> surface = Reach(path);
    const Rect area = PointerTargets::ScreenBounds(surface);
    player.Press(player.SpotOn(surface));
    // The rows run on until one lies at or past the lower edge: an area 50 high with a spacing of
    // 20 is rubbed at 0, 20, 40 and 60. The spacing must be above zero, or the loop never ends.
    for (float y = area.min.y; y < area.max.y + spacing; y += spacing) {
        player.MoveTo({area.min.x, y});
        player.MoveTo({area.max.x, y});
    }
    player.Release();
    WaitUntil([&] { return IsDone(flag); }, flag, 20s);
    Settle();
}

void Walker::TapItem(const std::string& item)
{
    const Ref<Node> slot = Bag::Instance->GetItemTrans(item);
    if (!slot)
        throw Stuck("The bag does not hold " + item);

    const Rect bar = PointerTargets::ScreenBounds(slot->Parent()->Parent());
    // The bar stays put while the slot moves with the scrolling, so only the slot is measured
    // anew. A slot whose centre lies right of the bar gives -1, and the drag goes 120 to the left
    // to bring it in. After 20 swipes the slot is tapped wherever it is.
    for (int swipes = 0; swipes < 20 && !bar.Contains(PointerTargets::ScreenBounds(slot).Centre()); ++swipes) {
        const float towards = PointerTargets::ScreenBounds(slot).Centre().x < bar.min.x ? 1 : -1;
        player.Drag(bar.Centre(), bar.Centre() + Vec2(towards * 120, 0));
        player.Wait(1.5s);
    }
    player.Tap(slot);
    Settle();
}

void Walker::Select(const std::string& item)
{
    // Tapping an item that is already selected would put it down again, which is how
    // PutEverythingAway clears a selection.
    if (!Bag::Instance->ItemIsSelect(item))
        TapItem(item);
}

void Walker::Use(const std::string& item, std::string_view path)
{
    Select(item);
    Tap(path);
}

void Walker::Merge(const std::string& item, const std::string& ingredient)
{
    TapItem(item);
    TapItem(ingredient);
    Tap("Combine");
    // The merge is known to be over by the ingredient's leaving the bag; the first item is not
    // checked, as it may be what remains.
    WaitUntil([&] { return !Holds(ingredient); }, "the merge", 20s);
    Settle();
}

void Walker::ReadThread(const std::string& title)
{
    if (!IsOpen("Window_Phone"))
        Tap("Window_Main/Phone");
    Look("list");
    player.Tap(GuideStep::FindTarget("GuidPhoneChatList" + title));
    // This is where the thread gets read: a running thread is not calm, so Settle goes on, and the
    // interruptions it answers include the thread's buttons.
    Settle();
    Look(title);
}

void Walker::Solve(std::string_view lock)
{
    // A lock that was left showing its answer has opened by itself on being looked at.
    if (IsDone(std::string(lock)))
        return;
    Ref<LockBase> found;
    WaitUntil(
        [&] {
            // Several nodes can bear the lock's name. The first that has a LockBase is kept, and
            // the search is repeated until the pop has brought one.
            for (const Ref<Node>& node : Player::FindAll(lock))
                found = found ? found : node->GetComponent<LockBase>();
            return bool(found);
        },
        lock, 20s);
    Look();
    // A lock that offers no Skip, such as one that only takes items, is played.
    if (m_SkipsEveryLock && found->GetComponent<ComponentSkip>()) {
        Solvers::Prepare(player, found);
        // Some locks skip a stage at a time, and offer Skip again for the next.
        for (int stage = 0; stage < kMostStagesSkipped && found && !found->IsSolved(); ++stage) {
            // After the first skip the lock may have gone from view without being solved; there
            // would be no Skip to reach then, and Reach would end in Stuck.
            if (stage > 0 && !found->GetNode().IsActiveInHierarchy())
                break;
            Skip();
        }
        return;
    }

    // Only Stuck leads to a skip, and only where skipping is allowed; any other exception passes
    // through.
    try {
        Solvers::Solve(player, found);
    } catch (const Stuck&) {
        if (!m_MaySkip)
            throw;
        Skip();
    }
    // The differing details make these two pictures even if the view is the same, the second at
    // least 0.75 s after the first.
    Look("solved");
    Look("opening");
    Settle();
}

void Walker::Skip()
{
    player.Tap(Reach("Skip"));
    // The tap leads either to the store, when the gold is short, or to a question that may need a
    // yes. Both need a moment to appear.
    player.Wait(1s);
    if (IsOpen("Window_Store"))
        throw Stuck("There is not gold enough for a skip");
    TapIfReachable("DialogYes");
    Settle();
}

void Walker::ClosePop()
{
    Tap("ClosePop");
}

void Walker::CloseWindows()
{
    const auto tap = [this](std::string_view path) { return TapIfReachable(path); };
    Settle();
    // One exit is tapped per round, since any_of stops at the first success, and the game settles
    // before the next is tried.
    for (int tries = 0; tries < kMostLayers && std::ranges::any_of(kWindowExits, tap); ++tries)
        Settle();
}

// Windows lie over pops, so they are closed before the first pop and after each one. The selection
// goes last, and is left as it is if the bar cannot be touched.
void Walker::PutEverythingAway()
{
    CloseWindows();
    for (int tries = 0; tries < kMostLayers && PopMgr::IsHavePop() && TapIfReachable("ClosePop"); ++tries)
        CloseWindows();
    if (Bag::Instance && Bag::Instance->IsSelectItem() && IsCalm() && IsBarShown())
        TapItem(Bag::Instance->SelectedItem()->Id());
}

void Walker::EnterGame()
{
    const auto tap = [this](std::string_view path) { return TapIfReachable(path); };
    WaitUntil(
        [&] {
            if (!Room().empty() && !IsOpen("Window_Preview"))
                return true;
            // The condition itself does the tapping, one button per look, and Start comes last so
            // that windows lying over the title are closed first.
            std::ranges::any_of(kWindowExits, tap) || std::ranges::any_of(kWaysToTitle, tap) || tap(kTitleStart);
            return false;
        },
        "a chapter to start");
}

void Walker::BackToTitle()
{
    const auto tap = [this](std::string_view path) { return TapIfReachable(path); };
    WaitUntil(
        [&] {
            if (Player::FindReachable(kTitleStart))
                return true;
            std::ranges::any_of(kWindowExits, tap) || std::ranges::any_of(kWaysToTitle, tap);
            return false;
        },
        "the title");
}

void Walker::StartChapter(int chapter)
{
    BackToTitle();
    if (!Zentor::Develope::StartChapterAfresh(chapter))
        throw Stuck(fmt::format("There is no chapter {} to start", chapter));
    WaitUntil([] { return !Room().empty() && !IsOpen("Window_Start") && !IsBehindCurtain(); },
              fmt::format("chapter {} to start", chapter));
}

void Walker::StartReplay(int chapter)
{
    BackToTitle();
    Tap("Window_Start/Chapters");
    Tap(fmt::format("ChapterPanel/Chapter{}", chapter));
    // Ends on either outcome, so that an unreleased chapter is reported at once and not after the
    // whole time limit.
    WaitUntil(
        [] {
            return Player::FindReachable("Window_Preview/Home")
                   || (!Room().empty() && !IsOpen("Window_Start") && !IsBehindCurtain());
        },
        fmt::format("the replay of chapter {} to start", chapter));
    if (Player::FindReachable("Window_Preview/Home"))
        throw Stuck(fmt::format("Chapter {} is not released, and its replay opens the coming-soon window", chapter));
}

void Walker::Look(std::string_view detail)
{
    // The view is noted as seen before the wait, so a second call for it returns at once. Without
    // an album nothing is noted.
    if (!m_Album || !m_Seen.insert(DescribeView() + std::string(detail)).second)
        return;
    // Long enough for a window to slide in, and shorter than the pause before a lock opens.
    player.Wait(0.75s);
    Shoot(detail);
}

// Called on every look of WaitUntil. Calm keeps moving the start of the watch forward, and so does
// each picture, so shots come only after more than 1.5 s without either.
void Walker::WatchCutScene()
{
    if (!m_Album)
        return;
    if (IsCalm())
        m_WatchingSince = Clock::RealTime();
    else if (Clock::RealTime() - m_WatchingSince > kCutSceneShotGap)
        Shoot("playing");
}

void Walker::Shoot(std::string_view detail)
{
    // Player's own wait is used here because Walker's would tap the dialogue away and could come
    // back to this method through WatchCutScene. The view is described only afterwards, as it may
    // have changed meanwhile.
    player.WaitUntil([] { return !IsOpen("Window_Chat") || !Window_Chat::GetWindow()->IsTyping(); }, "the line");
    const std::string view = detail.empty() ? DescribeView() : fmt::format("{}-{}", DescribeView(), detail);
    m_Album->Add(player.Graphics().Capture(player.Paint()), view);
    m_WatchingSince = Clock::RealTime();
}

} // namespace lk
