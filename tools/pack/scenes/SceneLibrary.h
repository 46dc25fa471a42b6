#pragma once

#include "pack/source/NameIndex.h"
#include "pack/source/Scope.h"

namespace lk::pack {

// A scene or a template as it is written.
struct SceneSource : Definition {
    const Value* root = nullptr;
    const Scope* scope = nullptr;
    std::string bundle; // empty for a template
};

// All the scene files, parsed.
class SceneLibrary {
public:
    SceneLibrary(const Catalog& catalog, Errors& errors);

    const std::deque<SceneSource>& All() const { return m_Scenes; }
    const SceneSource& Find(const Value& name) const { return static_cast<const SceneSource&>(m_Names.Find(name)); }
    const NameIndex& Names() const { return m_Names; }

    // The entry of that name under `templates` in the file that names it, or none.
    const Value* FindLocalTemplate(const Value& name) const;

private:
    void AddFile(const SourceFile& file, const Value& root);
    void AddScene(const SourceFile& file, std::string name, const Value& root, const Scope& scope);

    std::map<const std::filesystem::path*, Value> m_Roots;
    std::deque<Scope> m_Scopes;
    std::deque<SceneSource> m_Scenes;
    NameIndex m_Names{"template"};
};

} // namespace lk::pack
