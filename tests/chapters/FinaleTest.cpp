// The talisman at Granny He's altar, and the two endings.

#include "chapters/late/altar/M4Altar2.h"
#include "chapters/late/altar/M4TVOver.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "puzzle/rooms/PanelMgr.h"
#include "scene/GameRoot.h"
#include "shell/LanguageMgr.h"
#include "story/hud/Window_Main.h"
#include "story/screens/Window_End.h"
#include "support/RoomTest.h"
#include "ui/curtains/GameTransition.h"

#include <optional>
#include <set>

namespace lk {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Plays the altar's word game to its endings and compares what was seen on the way with the result
// saved under M4GameOver, "1" when the mother's words called and "2" when the block is sealed.
// PlayFinale does the long runs: on each pass it notes the screen in a Seen, then reads on or taps
// one flying word, until the end window opens. The shorter cases drive the game by hand to check
// the bars and the two papers. Resume is used where a restart must either keep the ending or start
// the talisman again.
const std::string kFinale = "M4Altar2";

// Callers that may run before the room is open test the result first. The rest use it directly and
// rely on the finale being the open room.
Ref<M4Altar2> Finale()
{
    return PanelMgr::GetOpenedPanelBase().As<M4Altar2>();
}

// The window can exist while hidden, so both its presence and its visibility count.
bool IsEndShown()
{
    const Ref<Window_End> end = Window_End::GetWindow();
    return end && end->GetNode().IsActiveInHierarchy();
}

bool IsHudShown()
{
    return Window_Main::m_Instance && Window_Main::m_Instance->GetNode().IsActive();
}

// What a player saw of the finale, and how the interface stood meanwhile.
struct Seen {
    // A set, because the same words stay on screen for many passes.
    std::set<std::string> texts;
    bool hudShown = false;
    // The girl at the door, and the news of a block still sealed, both of which go with the room once the end window
    // covers it.
    bool knocking = false;
    // Empty until the news has been on screen, so comparing it with false also fails if the news
    // did not come at all.
    std::optional<bool> sealedNews;
};

// Taps through the words and, in each level, only the flying copies of the chosen candidate (0 or 1), until the end
// window opens. `distract` taps one distractor first in each level.
Seen PlayFinale(Player& player, const std::vector<int>& choices, bool distract = false, std::string shots = {})
{
    Seen seen;
    // The last level in which a distractor was tapped. No level is -1, so the first level gets its
    // distractor too.
    int distracted = -1;
    // Screenshots of the moments a player remembers, each once, when LATCHKEY_SHOTS asks for them.
    std::set<std::string> shot;
    // The insert stands last in the condition, so a name is used up only when its moment has come
    // and pictures are wanted. Later passes then find it taken.
    const auto moment = [&](const std::string& name, bool now) {
        if (now && !shots.empty() && shot.insert(name).second)
            Snapshot(player, shots + "-" + name);
    };
    // Negative means that no level is in play.
    double gameStart = -1;
    // For these three times 1e9 means not seen yet: "later than doorAt + 3" cannot hold, and the
    // check against 1e8 tells when to set the real time.
    double doorAt = 1e9;
    double knockAt = 1e9;
    double newsAt = 1e9;
    // Returning false asks for another pass. A pass makes at most one tap, so the next decision is
    // made on a fresh look at the game.
    player.WaitUntil(
        [&] {
            if (!shots.empty()) {
                const Ref<M4Altar2> room = Finale();
                const bool playing = room && room->IsBeginGame();
                if (playing && gameStart < 0)
                    gameStart = Clock::Now().count();
                // Cleared between levels, so that each level's picture is timed from its own
                // start.
                if (!playing)
                    gameStart = -1;
                if (room)
                    moment(fmt::format("level{}", room->Words().level),
                           playing && Clock::Now().count() - gameStart > 2.5);
                // The level has already moved on when a word is written, so written1 shows the
                // first word. After the fifth the level is 5, which is left to the burning
                // picture.
                if (room)
                    moment(fmt::format("written{}", room->Words().level), !playing && room->Words().level > 0
                                                                              && room->Words().level < 5
                                                                              && !Player::FindReachable("ChatArea"));
                // The talisman counts as burning once it has risen above 300 and before the ending
                // is saved.
                moment("burning", room && room->Words().level == 5 && !GameDataMgr::IsDo("M4GameOver")
                                      && room->GetNode().Find("Desk/Paper/Talisman")->AnchoredPosition().y > 300);
                // An earlier scene may stay active under a later one, so scene 0 counts only while
                // scene 1 is off. Scene 2 is the last, and testing i == 2 first keeps the search
                // from asking for a Scene3.
                for (int i = 0; i < 3; ++i)
                    moment(fmt::format("scene{}", i),
                           room && room->GetNode().Find(fmt::format("Ending/Scene{}", i))->IsActive()
                               && (i == 2 || !room->GetNode().Find(fmt::format("Ending/Scene{}", i + 1))->IsActive())
                               && !GameTransition::IsPlay());
                const auto shown = [](std::string_view path) { return !Player::FindAll(path).empty(); };
                // Taken 3 seconds after the door first shows. The time is set just below, after
                // this check, so the first pass only starts the clock. The knocking and the news
                // work the same way.
                moment("door", shown("M4GameOver/Children") && !shown("M4TVOver") && !shown("GameOverNecromancy")
                                   && !GameTransition::IsPlay() && Clock::Now().count() > doorAt + 3);
                if (shown("M4GameOver/Children") && doorAt > 1e8)
                    doorAt = Clock::Now().count();
                moment("knocking", shown("GameOverNecromancy/Girl") && !GameTransition::IsPlay()
                                       && Clock::Now().count() > knockAt + 4);
                if (shown("GameOverNecromancy/Girl") && knockAt > 1e8)
                    knockAt = Clock::Now().count();
                moment("news", shown("M4TVOver") && Clock::Now().count() > newsAt + 4.5);
                if (shown("M4TVOver") && newsAt > 1e8)
                    newsAt = Clock::Now().count();
            }
            // Checked before the texts are gathered, so the end window's own words do not get into
            // seen.texts.
            if (IsEndShown()) {
                if (!shots.empty()) {
                    player.Wait(3s);
                    moment("end", true);
                }
                return true;
            }
            for (const std::string& text : Player::Texts())
                seen.texts.insert(text);
            // Stays true once set, since the girl is gone by the time the run returns.
            seen.knocking = seen.knocking || !Player::FindAll("GameOverNecromancy").empty();
            if (const std::vector<Ref<Node>> tv = Player::FindAll("M4TVOver"); !tv.empty())
                seen.sealedNews = tv.front()->GetComponent<M4TVOver>()->m_BadObject->IsActive();
            seen.hudShown = seen.hudShown || IsHudShown();
            // When pictures are wanted, the words over the news are not tapped away until its
            // picture is taken, which needs 4.5 seconds.
            const bool holdOn = !shots.empty() && !Player::FindAll("M4TVOver").empty() && !shot.contains("news");
            // Words waiting to be read come before the word game, and the pass ends with the tap.
            if (const Ref<Node> onwards = Player::FindReachable("ChatArea"); onwards && !holdOn) {
                player.Tap(onwards);
                return false;
            }
            const Ref<M4Altar2> room = Finale();
            if (!room || !room->IsBeginGame())
                return false;
            const int level = room->Words().level;
            // Candidate 0 has the level's own index and candidate 1 lies kSecond further on: in
            // level 2, where the distractor check takes the second to be level + 5, those are 2
            // and 7. The choices need an entry for each level played, or at() throws.
            const int want = level + choices.at(static_cast<std::size_t>(level)) * TalismanWords::kSecond;
            for (const auto& [word, index] : room->FlyingWords()) {
                // With distract on, the first tap of a level must be neither candidate. Once one
                // is made, distracted equals the level and the chosen word is wanted again.
                const bool wanted =
                    distract && distracted != level ? index != level && index != level + 5 : index == want;
                // A word that has no spot to be touched at now is passed over and may be tapped on
                // a later pass.
                if (wanted && PointerTargets::FindSpot(word)) {
                    if (index != want)
                        distracted = level;
                    player.Tap(word);
                    break;
                }
            }
            return false;
        },
        "the end window", 600s);
    return seen;
}

bool HasText(const Seen& seen, std::string_view part)
{
    return std::ranges::any_of(seen.texts, [part](const std::string& text) { return text.find(part) != text.npos; });
}

class FinaleTest : public RoomTest {
protected:
    FinaleTest() { chapter = 4; }
};

// Her mother's five words: the hands let go, Xiaoman is found, and the news shows an empty window.
TEST_F(FinaleTest, TheMothersWordsCallXiaomanHome)
{
    PlayIn(kFinale, [](Player& player) {
        const Seen seen = PlayFinale(player, {0, 0, 0, 0, 0});
        EXPECT_FALSE(seen.hudShown) << "the finale hides the interface for good";
        EXPECT_EQ(GameDataMgr::GetString("M4GameOver"), "1");
        EXPECT_TRUE(HasText(seen, "Found you, Xiaoman"));
        EXPECT_FALSE(HasText(seen, "someone is still counting"));
        EXPECT_FALSE(seen.knocking);
        EXPECT_EQ(seen.sealedNews, false);
        // All five places on the talisman must have been filled.
        for (int i = 0; i < TalismanWords::kLevels; ++i)
            EXPECT_NE(Finale()
                          ->GetNode()
                          .Find(fmt::format("Desk/Paper/Talisman/Words/Written{}", i))
                          ->GetComponent<Text>()
                          ->GetText(),
                      "");
        Snapshot(player, "good-ending");
    });
    // Once the ending has begun, the altar opens onto the end window and plays nothing.
    Resume([](Player& player) {
        // The end window must come up by itself, without a tap.
        player.WaitUntil([] { return static_cast<bool>(Window_End::GetWindow()); }, "the end window");
        EXPECT_FALSE(Finale()->IsBeginGame());
        EXPECT_FALSE(Player::FindReachable("ChatArea"));
    });
}

// A word of the seal in the first level spoils the talisman; her mother's word at the last brings Xiaoman knocking.
TEST_F(FinaleTest, ASealedTalismanThatCallsAtTheLastBringsHerKnocking)
{
    PlayIn(kFinale, [](Player& player) {
        // Only the first word is of the seal, yet the ending is "2" although four of the mother's
        // words follow. The stray tap in each level must not change that.
        const Seen seen = PlayFinale(player, {1, 0, 0, 0, 0}, true);
        EXPECT_EQ(GameDataMgr::GetString("M4GameOver"), "2");
        EXPECT_TRUE(HasText(seen, "grip harder")) << "the paragraphs after a word of the seal are the other ones";
        EXPECT_TRUE(HasText(seen, "someone is still counting"));
        EXPECT_FALSE(HasText(seen, "Found you, Xiaoman"));
        EXPECT_TRUE(seen.knocking);
        EXPECT_EQ(seen.sealedNews, true);
        Snapshot(player, "bad-ending");
    });
}

// A sealed block is not the end of the game: the end window offers the talisman again, from its first word, and the
// mother's words then still call her home.
TEST_F(FinaleTest, ASealedEndingCanBeWrittenAgain)
{
    PlayIn(kFinale, [](Player& player) {
        // One word of the seal, here in the third level, is enough to get the sealed ending and
        // the offer to write again.
        PlayFinale(player, {0, 0, 1, 0, 0});
        player.WaitUntil([] { return static_cast<bool>(Player::FindReachable("WriteAgain")); }, "the end's buttons",
                         60s);
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("Write the talisman again")));
        player.Tap("WriteAgain");
        player.WaitUntil(
            [&] {
                if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                    player.Tap(onwards);
                return Finale() && Finale()->IsBeginGame();
            },
            "the first word again", 120s);
        // Writing again must clear the old words, and the checks after it ask the same of the
        // leaf, the level and the saved ending. An ending left in the save would count as already
        // begun.
        for (int i = 0; i < TalismanWords::kLevels; ++i)
            EXPECT_EQ(Finale()
                          ->GetNode()
                          .Find(fmt::format("Desk/Paper/Talisman/Words/Written{}", i))
                          ->GetComponent<Text>()
                          ->GetText(),
                      "");
        EXPECT_FALSE(Player::FindReachable("M4GameOver/Leaf"));
        EXPECT_EQ(Finale()->Words().level, 0);
        EXPECT_FALSE(GameDataMgr::IsDo("M4GameOver"));
        PlayFinale(player, {0, 0, 0, 0, 0});
        EXPECT_EQ(GameDataMgr::GetString("M4GameOver"), "1");
    });
}

// A word of the seal at the last: the block is sealed, and no one comes knocking.
TEST_F(FinaleTest, ASealWrittenAtTheLastSendsNobody)
{
    PlayIn(kFinale, [](Player& player) {
        // The reverse of the knocking case: four of the mother's words, then the seal. The last
        // word decides whether she knocks, and one seal anywhere decides the ending.
        const Seen seen = PlayFinale(player, {0, 0, 0, 0, 1});
        EXPECT_EQ(GameDataMgr::GetString("M4GameOver"), "2");
        EXPECT_FALSE(seen.knocking);
        EXPECT_EQ(seen.sealedNews, true);
    });
}

// Only taps of one candidate in a row fill its bar: the other candidate empties it, and a stray word empties both.
TEST_F(FinaleTest, ABarFillsOnlyWithTheSameWordInARow)
{
    PlayIn(kFinale, [](Player& player) {
        player.WaitUntil(
            [&] {
                if (const Ref<Node> onwards = Player::FindReachable("ChatArea"))
                    player.Tap(onwards);
                return Finale()->IsBeginGame();
            },
            "the first level");
        // Waits for a touchable word whose index passes the test, then taps it once. The wait is
        // long because the right word has to fly by first.
        const auto tapWord = [&](auto wanted) {
            player.WaitUntil(
                [&] {
                    for (const auto& [word, index] : Finale()->FlyingWords())
                        if (wanted(index) && PointerTargets::FindSpot(word)) {
                            player.Tap(word);
                            return true;
                        }
                    return false;
                },
                "a word to fly by", 120s);
            // Gives the tap time to be counted before the bars are read.
            player.Wait(500ms);
        };
        tapWord([](int index) { return index == 0; });
        tapWord([](int index) { return index == 0; });
        EXPECT_EQ(Finale()->Words().bars[0], 2);
        tapWord([](int index) { return index == 5; });
        // The bars go from 2 and 0 to 0 and 1 with this tap, and the stray word below takes them
        // to 0 and 0.
        EXPECT_EQ(Finale()->Words().bars[0], 0);
        EXPECT_EQ(Finale()->Words().bars[1], 1);
        tapWord([](int index) { return index >= 10; });
        EXPECT_EQ(Finale()->Words().bars[1], 0);
        // The bar as drawn must be empty too, not only the count behind it.
        EXPECT_FLOAT_EQ(player.Find("Slot1/Bar/Fill")->GetComponent<Image>()->FillAmount(), 0);
        EXPECT_EQ(Finale()->Words().level, 0);
        // The seal's word was tapped but not written, so the talisman is not spoiled.
        EXPECT_TRUE(Finale()->IsGood());
    });
}

// Granny He's two papers lie side by side over the word game, with the row that the level writes; either can be laid
// on the table to be read, and put back, and none of it writes a word.
TEST_F(FinaleTest, TheTwoPapersLieSideBySideAndEitherIsReadOnTheTable)
{
    PlayIn(kFinale, [](Player& player) {
        // Makes a condition for WaitUntil. The path is kept as a pointer, which is fine for the
        // literals passed here.
        const auto reachable = [](const char* path) { return [path] { return bool(Player::FindReachable(path)); }; };
        const auto sprite = [&](const char* path) {
            return player.Find(path)->GetComponent<Image>()->GetSprite()->name;
        };
        // The table's sideways place: 0 while both papers lie there, and 270 to one side while one
        // is being read.
        const auto desk = [&] { return player.Find("PaperView/Shift/Table")->AnchoredPosition().x; };
        ReadOnUntil(player, [] { return Finale()->IsBeginGame(); }, "the first level");
        EXPECT_FALSE(Player::FindReachable("PapersButton")) << "shown once the papers have been looked at";
        // The rules say where both sentences are.
        player.Tap("HowToPlay");
        player.WaitUntil([] { return bool(Player::FindReachable("Tooltip/Shade")); }, "the rules");
        EXPECT_THAT(Player::Texts(), Contains(HasSubstr("The two papers under her portrait")));
        player.Wait(1s);
        Snapshot(player, "finale-rules");
        player.Tap("Tooltip/Shade");
        player.WaitUntil([] { return Player::FindAll("Tooltip/Shade").empty(); }, "the rules to close");

        player.Tap("Papers");
        ReadOnUntil(player, reachable("PaperView/Choice/Note"), "the two papers");
        EXPECT_THAT(Player::Texts(), Contains("Which word will you write?"));
        EXPECT_THAT(Player::Texts(), Contains("Granny He's seal"));
        EXPECT_THAT(Player::Texts(), Contains("Her mother's note"));
        EXPECT_EQ(sprite("PaperView/Choice/Row"), "talisman_row0");
        player.Wait(2s);
        // Without a flying word the loop below would check nothing and pass, so the case stops
        // here instead.
        ASSERT_FALSE(Finale()->FlyingWords().empty()) << "the words fly on behind the papers";
        for (const auto& [word, index] : Finale()->FlyingWords())
            EXPECT_FALSE(PointerTargets::FindSpot(word)) << "out of reach: " << index;

        // Each row gives a paper, the button that puts it back, and what must show while it is
        // read. The note goes with Back1 and the seal with Back0.
        const struct {
            const char* paper;
            const char* back;
            const char* words;
            float deskAt;
            const char* picture;
        } sides[]{
            {"PaperView/Choice/Note", "PaperView/Back1", "Chosen/Note", -270, "paper_note0"},
            {"PaperView/Choice/Seal", "PaperView/Back0", "Chosen/Seal", 270, "paper_seal0"},
        };
        for (const auto& side : sides) {
            player.Tap(side.paper);
            player.WaitUntil(reachable(side.back), side.back);
            EXPECT_FALSE(Player::FindReachable("PaperView/Choice/Panel/Close")) << side.paper;
            // The right back button was just found, so a sum of one means the other paper's button
            // is absent.
            EXPECT_EQ(Player::FindAll("PaperView/Back0").size() + Player::FindAll("PaperView/Back1").size(), 1u);
            EXPECT_FLOAT_EQ(desk(), side.deskAt);
            EXPECT_EQ(sprite("PaperView/Shift/Table/Chosen"), side.picture);
            EXPECT_EQ(Player::FindAll("Chosen/Seal").size() + Player::FindAll("Chosen/Note").size(), 1u);
            EXPECT_EQ(Player::FindAll(side.words).size(), 1u) << "the words of the paper on the table";
            player.Tap(side.back);
            player.WaitUntil(reachable("PaperView/Choice/Panel/Close"), "the two papers again");
            EXPECT_FLOAT_EQ(desk(), 0);
        }
        player.Tap("PaperView/Choice/Panel/Close");
        player.WaitUntil([] { return Player::FindAll("PaperView").empty(); }, "the word game");
        EXPECT_TRUE(Finale()->IsBeginGame());
        EXPECT_EQ(Finale()->Words().level, 0);
        // Neither looking at the papers nor putting them back may count as a tap on a word.
        EXPECT_EQ(Finale()->Words().bars[0] + Finale()->Words().bars[1], 0);

        // In the next level the papers light its row.
        while (Finale()->Words().level == 0) {
            player.WaitUntil(
                [&] {
                    for (const auto& [word, index] : Finale()->FlyingWords())
                        if (index == 0 && PointerTargets::FindSpot(word)) {
                            player.Tap(word);
                            return true;
                        }
                    // The last tap may still be raising the level when this wait starts. Index 0
                    // is then no longer the word to wait for, so the wait ends and the loop stops.
                    return Finale()->Words().level > 0;
                },
                "the first word", 120s);
            player.Wait(300ms);
        }
        ReadOnUntil(player, [] { return Finale()->IsBeginGame(); }, "the second level");
        player.Tap("PapersButton");
        ReadOnUntil(player, reachable("PaperView/Choice/Note"), "the two papers");
        // The number in the picture's name follows the level, from row0 in the first to row1 in
        // the second.
        EXPECT_EQ(sprite("PaperView/Choice/Row"), "talisman_row1");
        EXPECT_EQ(sprite("PaperView/Choice/Seal"), "paper_seal1");
        EXPECT_EQ(sprite("PaperView/Choice/Note"), "paper_note1");
        Snapshot(player, "papers");
    });
    // The talisman starts again after a restart, and the papers, once looked at, stay at hand in the corner.
    Resume([](Player& player) {
        ReadOnUntil(player, [] { return Finale() && Finale()->IsBeginGame(); }, "the first level again");
        EXPECT_EQ(Finale()->Words().level, 0);
        player.Tap("PapersButton");
        ReadOnUntil(player, [] { return bool(Player::FindReachable("PaperView/Choice/Seal")); }, "the two papers");
        EXPECT_EQ(player.Find("PaperView/Choice/Row")->GetComponent<Image>()->GetSprite()->name, "talisman_row0");
    });
}

// The finale as a player sees it, in English and in Chinese, with both endings.
class FinaleShotsTest : public RoomTest, public testing::WithParamInterface<int> {
protected:
    FinaleShotsTest()
    {
        chapter = 4;
        // The language has to be in the options before the game starts, so it is set in the
        // constructor.
        options.language = GetParam();
    }
};

TEST_P(FinaleShotsTest, BothEndingsAsAPlayerSeesThem)
{
    // Goes into the picture names, so that the two languages do not overwrite each other's.
    const std::string code = GetParam() == LanguageMgr::kEnglish ? "en" : "zh";
    PlayIn(kFinale, [&](Player& player) {
        const Seen seen = PlayFinale(player, {0, 0, 0, 0, 0}, false, code + "-good");
        EXPECT_FALSE(seen.hudShown);
        EXPECT_FALSE(Player::FindReachable("Window_End/Buttons/WriteAgain")) << "a talisman that called her home stays";
        // With the ending still saved, the altar would open onto the end window and play nothing.
        // Removing it lets the restart play the finale a second time.
        GameDataMgr::DeleteData("M4GameOver");
    });
    // A seal in the second level gives the sealed ending, and the mother's word at the last brings
    // the knocking, so that picture is taken as well.
    Resume([&](Player& player) { PlayFinale(player, {0, 1, 0, 0, 0}, false, code + "-bad"); });
}

INSTANTIATE_TEST_SUITE_P(Languages, FinaleShotsTest,
                         testing::Values(LanguageMgr::kEnglish, LanguageMgr::kSimplifiedChinese),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == LanguageMgr::kEnglish ? std::string("en") : std::string("zh");
                         });

} // namespace
} // namespace lk
