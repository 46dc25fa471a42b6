/*
 * Groups values by figure and place, and reduces each place to its median when read or written
 * out. Medians from several processes, merged by AddText, become values in their turn, so the
 * result is a median of medians.
 */
#include "bot/bench/Samples.h"

#include <nlohmann/json.hpp>

namespace lk {

namespace {

// Takes a copy because nth_element reorders it, and needs at least one value. An even count gives
// the upper middle: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace

void Samples::Add(const std::string& figure, double value, const std::string& place)
{
    m_Values[figure][place].push_back(value);
}

std::vector<Samples::Place> Samples::Places(const std::string& figure) const
{
    std::vector<Place> places;
    if (const auto found = m_Values.find(figure); found != m_Values.end()) {
        for (const auto& [place, values] : found->second)
            places.push_back({place, Median(values)});
    }
    std::ranges::sort(places, std::greater(), &Place::value);
    return places;
}

std::string Samples::ToText() const
{
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [figure, places] : m_Values) {
        for (const auto& [place, values] : places)
            rows.push_back({figure, Median(values), place});
    }
    return rows.dump();
}

void Samples::AddText(std::string_view text)
{
    for (const nlohmann::json& row : nlohmann::json::parse(text))
        Add(row.at(0), row.at(1), row.at(2));
}

} // namespace lk
