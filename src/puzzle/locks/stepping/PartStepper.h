#pragma once

#include <span>
#include <vector>

namespace lk {

// Steps the parts of a lock through their values: round and round, or swinging between the first and the last.
class PartStepper {
public:
    PartStepper() = default;

    PartStepper(std::span<const int> start, int valueCount, bool swings)
        : m_ValueCount(valueCount)
        , m_Swings(swings)
    {
        for (const int value : start)
            m_RoboundDirection.push_back(swings && value >= valueCount - 1);
    }

    // Returns the way that the part went: 1, also from the last value round to the first, or -1.
    int Step(std::vector<int>& values, int part)
    {
        int& value = values.at(part);
        const int way = m_RoboundDirection.at(part) ? -1 : 1;
        if (m_ValueCount > 1)
            value = (value + way) % m_ValueCount;
        if (m_Swings && (value == 0 || value == m_ValueCount - 1))
            m_RoboundDirection[part] = value != 0;
        return way;
    }

private:
    int m_ValueCount = 0;
    bool m_Swings = false;
    // Which parts are on their way back.
    std::vector<bool> m_RoboundDirection;
};

} // namespace lk
