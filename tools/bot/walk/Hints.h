#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class TipConfigItem;

namespace lk {

class Route;
class Walker;
struct Goal;

using HintPages = std::span<const TipConfigItem* const>;

// The goals that a hint page helps with: those that its condition names by their first or a passing flag (the end,
// for a page without one), and those that these come after and that no page of the chapter names.
std::vector<const Goal*> GoalsOfPage(const Route& route, const TipConfigItem& page, HintPages chapter);

// Empty when the page helps with a goal that is ready; otherwise what is wrong with it.
std::string JudgeHint(const Route& route, const TipConfigItem& page, HintPages chapter);

// Opens the hint window from the bulb, as a player would, takes the page that it offers and reads it. Throws Stuck,
// with the goal, the page's id and its text, unless the page helps with a goal that is ready.
void ExpectATrueHint(Walker& walker, const Route& route, std::string_view goal);

} // namespace lk
