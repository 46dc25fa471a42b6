#pragma once

#include "bot/Player.h"
#include "bot/walk/Album.h"

#include <random>
#include <set>

namespace lk {

// A player who knows how the game is handled: it reads dialogues to their end, puts gained items away, follows the
// tutorial's finger and sits through ads, whenever they come between it and what it wants to do.
class Walker {
public:
    enum class Moment { FreePlay, CutScene, Unlock };
    // Which talisman it writes at the end: her mother's words, or Granny He's seal.
    enum class Ending { Home, Sealed };

    explicit Walker(Player& player);

    // The open room's name; empty when there is none.
    static std::string Room();
    // The room, its pops and the windows over them.
    static std::string DescribeView();
    static bool IsDone(const std::string& flag);
    static bool Holds(const std::string& item);
    // In the room that plays to the end without the interface: no HUD, no bag, no bulb.
    static bool IsWithoutInterface();
    // Nothing is playing, loading or waiting to be read, and the room takes touches.
    static bool IsCalm();
    static bool IsBehindCurtain();
    // A dialogue, a gained item or a thread on the phone waits for a tap.
    static bool IsAwaitingAnswer();
    // Any but the HUD.
    static bool IsWindowOpen();
    static Moment NowPlaying();
    // Lines that the game says or not as chance has it, such as the banter at supper: a walk need not read them.
    static void SaysByChance(const std::vector<std::string>& paragraphs);
    static bool IsSaidByChance(const std::string& paragraph);

    void WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds limit = 120s);
    // Waits until all has been calm for a moment, or the chapter has been left for a screen without a room.
    void Settle();

    // These wait until a finger can reach the node, and then for what the touch sets off.
    void Tap(std::string_view path);
    void Drag(std::string_view path, std::string_view onto);
    // Rubs the node to and fro, in strokes that far apart, until the flag is done.
    void Scratch(std::string_view path, const std::string& flag, float spacing = 20);

    // Taps the item's slot, scrolling the bag to it: what that does depends on the kind of item.
    void TapItem(const std::string& item);
    void Select(const std::string& item);
    void Use(const std::string& item, std::string_view path);
    void Merge(const std::string& item, const std::string& ingredient);

    // Takes the phone out unless it is, and reads the thread to its end.
    void ReadThread(const std::string& title);

    // Opens the lock of that name, whose pop is on show.
    void Solve(std::string_view lock);
    // Pays for the open lock's Skip.
    void Skip();
    void ClosePop();
    // Down to the room and its pops.
    void CloseWindows();
    // Back to the bare room: no pop, lens, selection or window.
    void PutEverythingAway();

    // From the first frame, the title or the coming-soon window into the saved chapter. Does nothing in a room.
    void EnterGame();
    // From the first frame or the title, starts the chapter on a new record, as the developer menu enters one, even
    // a chapter not yet released. Throws Stuck for a chapter that has no rooms.
    void StartChapter(int chapter);
    // From the first frame or the title, replays the chapter from the title's chapter list, as a player does. Throws
    // Stuck for a chapter that is not released.
    void StartReplay(int chapter);

    // Saves a picture of each view that it has not seen yet, just before it touches anything there, and
    // of a cut-scene every few seconds.
    void TakeShotsInto(std::filesystem::path folder) { m_Album.emplace(std::move(folder)); }
    // For a view that Tap does not know to be new.
    void Look(std::string_view detail = {});
    // Lets Solve fall back on Skip where the solver fails.
    void AllowSkipping() { m_MaySkip = true; }
    // Makes Solve pay for Skip without trying.
    void SkipEveryLock() { m_SkipsEveryLock = true; }
    // Has the walk take any goal that is ready, at random, and read the hint before each.
    void TakeAnyOrder(std::uint64_t seed) { m_AnyOrder.emplace(seed); }
    // None for the order of the route.
    std::mt19937_64* AnyOrder() { return m_AnyOrder ? &*m_AnyOrder : nullptr; }
    // Has the walk take the next side road that the route knows, where it meets one, and then keep to the main road.
    void TakeTheNextSideRoad() { m_WantsASideRoad = true; }
    bool WantsASideRoad() const { return m_WantsASideRoad; }
    void TookASideRoad() { m_WantsASideRoad = false; }
    void ChooseEnding(Ending ending) { m_Ending = ending; }
    Ending ChosenEnding() const { return m_Ending; }

    Player& player;

private:
    // Leaves whatever window or room is open for the title.
    void BackToTitle();
    bool AnswerInterruption();
    bool TapIfReachable(std::string_view path);
    Ref<Node> Reach(std::string_view path);
    void WatchCutScene();
    void Shoot(std::string_view detail);

    std::optional<Album> m_Album;
    // When it last saw the game calm or took a picture.
    Clock::Elapsed m_WatchingSince{};
    std::set<std::string> m_Seen;
    bool m_MaySkip = false;
    bool m_SkipsEveryLock = false;
    bool m_WantsASideRoad = false;
    std::optional<std::mt19937_64> m_AnyOrder;
    Ending m_Ending = Ending::Home;
};

} // namespace lk
