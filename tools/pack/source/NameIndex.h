#pragma once

#include "pack/source/Catalog.h"
#include "pack/source/Value.h"

#include <map>

namespace lk::pack {

// Something with a name that a source file defines.
struct Definition {
    std::string name;
    const SourceFile* file = nullptr;
    Where where;
};

// Finds definitions by name, preferring the one nearest to the file that asks.
class NameIndex {
public:
    explicit NameIndex(std::string noun)
        : m_Noun(std::move(noun))
    {
    }

    void Add(const Definition& definition) { m_ByName.emplace(definition.name, &definition); }

    // `name` may have folders in front. Throws if there is none, or two that are equally near.
    const Definition& Find(const Value& name) const;

    // The names that fit a pattern with `*`, in natural order: "digit2" before "digit10".
    std::vector<Value> Expand(const Value& pattern) const;

private:
    const Definition& Search(const Value& name) const;

    std::string m_Noun;
    std::multimap<std::string, const Definition*> m_ByName;
    mutable std::mutex m_Mutex;
    mutable std::map<const std::filesystem::path*, std::unordered_map<std::string, const Definition*>> m_FoundFrom;
};

} // namespace lk::pack
