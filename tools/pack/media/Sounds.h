#pragma once

#include "pack/media/Recipe.h"
#include "pack/source/NameIndex.h"

namespace lk::pack {

// An entry of a sounds file. Its name is that of its bundle.
struct Sound : Definition {
    Value source;

    bool IsPart() const { return name.starts_with('_'); }
};

// All the sounds of the content.
class Sounds {
public:
    Sounds(const Catalog& catalog, Errors& errors);

    const std::deque<Sound>& All() const { return m_Sounds; }

    // By the name of its bundle, in any case. "s_lock" is also found as "lock".
    const Sound& Find(const Value& name) const;

    Recipe RecipeOf(const Sound& sound) const { return Parse(sound.source, 0); }

private:
    void Add(const SourceFile& file, const Value& entry);
    Recipe Parse(const Value& source, int depth) const;
    Recipe ParseNotes(const Value& source, int depth) const;

    std::deque<Sound> m_Sounds;
    NameIndex m_Recipes{"sound"};
    std::map<std::string, const Sound*> m_Playable;
};

} // namespace lk::pack
