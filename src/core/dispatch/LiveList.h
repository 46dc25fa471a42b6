#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace lk {

// A list that may change while it is walked, also in nested walks: an entry that stays is visited exactly once, a
// removed one no more, and an appended one in the same walk.
template <class T>
class LiveList {
public:
    using Entry = std::shared_ptr<T>;

    void Append(Entry entry) { m_Entries.push_back(std::move(entry)); }

    Entry Find(auto test) const
    {
        const auto found = std::ranges::find_if(m_Entries, [&](const Entry& entry) { return entry && test(*entry); });
        return found != m_Entries.end() ? *found : nullptr;
    }

    void RemoveIf(auto test)
    {
        for (Entry& entry : m_Entries) {
            if (entry && test(*entry))
                entry = nullptr;
        }
        Compact();
    }

    void Remove(const T& element)
    {
        RemoveIf([address = &element](const T& each) { return &each == address; });
    }

    void Clear()
    {
        RemoveIf([](const T&) { return true; });
    }

    void ForEach(auto visit)
    {
        struct Walk {
            LiveList& list;
            ~Walk()
            {
                --list.m_Walks;
                list.Compact();
            }
        } walk{*this};

        ++m_Walks;
        for (std::size_t i = 0; i < m_Entries.size(); ++i) {
            if (const Entry entry = m_Entries[i])
                visit(*entry);
        }
    }

private:
    void Compact()
    {
        if (m_Walks == 0)
            std::erase(m_Entries, nullptr);
    }

    std::vector<Entry> m_Entries;
    int m_Walks = 0;
};

} // namespace lk
