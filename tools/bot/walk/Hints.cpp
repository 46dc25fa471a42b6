/*
 * Checks that the hint the game offers fits what the walk can do next. The text in the hint window
 * is traced back to its page by comparing it with the chapter's filled-in texts. The page's
 * condition is then turned into goals of the route, and the hint passes if one of them is ready.
 * Otherwise the walk stops with Stuck and the reason.
 */
#include "bot/walk/Hints.h"

#include "bot/walk/Route.h"
#include "core/extensions/TextExtensions.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/ui/graphics/Text.h"
#include "shell/LanguageMgr.h"
#include "story/hints/HintText.h"

#include <algorithm>

namespace lk {

namespace {

std::vector<const TipConfigItem*> ChapterPages()
{
    return GameDataMgr::TipConfig().GetChapterTips(GameDataMgr::PlayingChapter());
}

// The end, for a page without a condition.
std::vector<const Goal*> NamedGoals(const Route& route, const TipConfigItem& page)
{
    // A key with alternatives names its step first; the others only make the step moot.
    std::vector<std::string> keys;
    // A condition "A/B,C" gives the keys A and C. Without a slash, find returns npos and substr
    // keeps the whole key.
    for (const std::string& key : Split(page.condition(), ','))
        keys.push_back(key.substr(0, key.find('/')));
    // An empty condition must leave no keys at all, because that is how isNamed tells that the
    // page is about the end.
    std::erase(keys, "");
    const auto isNamed = [&](const Goal& goal) {
        if (keys.empty())
            return goal.until.empty();
        return std::ranges::any_of(keys, [&](const std::string& key) {
            return key == goal.Name() || std::ranges::count(goal.chain.passing, key) > 0;
        });
    };
    std::vector<const Goal*> named;
    for (const Goal& goal : route.Goals()) {
        if (isNamed(goal))
            named.push_back(&goal);
    }
    return named;
}

std::string PageText(const TipConfigItem& page)
{
    return FillHint(page.tippicname(), LanguageMgr::GetText(page.tippicname()));
}

// The texts must match exactly, filled in with the values of this moment. If two pages read the
// same, the first one is returned.
const TipConfigItem* PageWithText(std::string_view text)
{
    for (const TipConfigItem* page : ChapterPages()) {
        if (PageText(*page) == text)
            return page;
    }
    return nullptr;
}

} // namespace

std::vector<const Goal*> GoalsOfPage(const Route& route, const TipConfigItem& page, HintPages chapter)
{
    std::set<const Goal*> namedByAny;
    for (const TipConfigItem* other : chapter)
        std::ranges::copy(NamedGoals(route, *other), std::inserter(namedByAny, namedByAny.end()));

    std::vector<const Goal*> goals = NamedGoals(route, page);
    // The list grows while it is walked, so it is indexed: push_back may move the elements and
    // would break iterators. If the page names C, C comes after B and B after A, and no page names
    // A or B, the result is C, B, A. Had another page named B, the search would stop at C. The
    // count keeps a goal from being added twice.
    for (std::size_t i = 0; i < goals.size(); ++i) {
        for (const std::string& name : goals[i]->chain.after) {
            const Goal* before = route.Find(name);
            if (!namedByAny.contains(before) && std::ranges::count(goals, before) == 0)
                goals.push_back(before);
        }
    }
    return goals;
}

std::string JudgeHint(const Route& route, const TipConfigItem& page, HintPages chapter)
{
    const std::vector<const Goal*> goals = GoalsOfPage(route, page, chapter);
    if (goals.empty())
        return "is about no goal of the route";
    // One ready goal is enough, even if others are done or blocked. The message about a step
    // already done needs all goals reached; a mix of done and blocked falls through to the last
    // message.
    if (std::ranges::any_of(goals, [&](const Goal* goal) { return route.IsReady(*goal); }))
        return {};
    std::vector<std::string> names;
    for (const Goal* goal : goals)
        names.push_back(goal->Name());
    if (std::ranges::all_of(goals, &Goal::IsReached))
        return fmt::format("is about a step already done ({})", fmt::join(names, ", "));
    return fmt::format("is about a step whose needs are not done ({})", fmt::join(names, ", "));
}

void ExpectATrueHint(Walker& walker, const Route& route, std::string_view goal)
{
    const auto clueText = [] {
        const std::vector<Ref<Node>> clues = Player::FindAll("Window_Tips/ClueText");
        return clues.empty() ? std::string() : clues.back()->GetComponent<Text>()->GetText();
    };
    walker.Tap("Window_Main/Hint");
    walker.WaitUntil(
        [&] {
            // Three things can show that the window is up: a button to ask for the hint, a text
            // already there, or the sign that all is solved. The last leaves the text empty, which
            // is reported below.
            return Player::FindReachable("GetHint") || !clueText().empty()
                   || !Player::FindAll("Window_Tips/AllSolved").empty();
        },
        "the hint window");
    // A step's first page is free; one that costs is paid for as a player would.
    if (Player::FindReachable("GetHint")) {
        walker.Tap("GetHint");
        if (Player::FindReachable("DialogYes"))
            walker.Tap("DialogYes");
    }
    // The text is copied before the window is closed, as it is read from the window's own node.
    const std::string text = clueText();
    walker.Look("hint");
    walker.Tap("CloseHints");

    if (text.empty())
        throw Stuck(fmt::format("At {} the hint window gives no hint", goal));
    const TipConfigItem* page = PageWithText(text);
    if (!page)
        throw Stuck(fmt::format("At {} the hint window shows a text that is no page's: \"{}\"", goal, text));
    // The span looks into a temporary vector that lives until this initializer is done, which is
    // enough because JudgeHint returns a string of its own.
    if (const std::string fault = JudgeHint(route, *page, ChapterPages()); !fault.empty())
        throw Stuck(fmt::format("At {} the hint {} {}: \"{}\"", goal, page->id(), fault, text));
}

} // namespace lk
