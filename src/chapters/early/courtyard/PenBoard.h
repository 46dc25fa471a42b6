#pragma once

#include "puzzle/locks/Outcome.h"

#include <vector>

namespace lk {

// Pens in a case, each standing (1) or lying (0). Only a standing pen can be pressed, and it tips over or stands up
// the pens that it is linked to, itself among them if it is linked to itself.
struct PenBoard {
    std::vector<int> standing;
    std::vector<std::vector<int>> links;

    Outcome TryMove(int pen)
    {
        if (standing.at(pen) == 0)
            return Outcome::Refused;
        for (const int linked : links.at(pen))
            standing.at(linked) ^= 1;
        return Outcome::Moved;
    }
};

} // namespace lk
