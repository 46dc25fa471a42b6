#pragma once

#include <map>
#include <string>
#include <vector>

namespace lk {

// Measured values, by the figure that they count towards and the place where they were taken. A place stands for
// the median of its values, which takes out what a busy machine adds, and a figure for its worst place.
class Samples {
public:
    struct Place {
        std::string name;
        double value = 0;
    };

    void Add(const std::string& figure, double value, const std::string& place = {});
    // Highest first; none if the figure was not measured.
    std::vector<Place> Places(const std::string& figure) const;

    // To hand the medians from one process to another.
    std::string ToText() const;
    void AddText(std::string_view text);

private:
    std::map<std::string, std::map<std::string, std::vector<double>>> m_Values;
};

} // namespace lk
