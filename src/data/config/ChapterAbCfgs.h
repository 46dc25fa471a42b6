#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// A room, the bundle that holds its template, and the bundles that load with it.
struct PanelAbInfo {
    std::string prefabName;
    std::string abName;
    std::vector<std::string> needLoadAbNames;
};

// The rooms of one chapter.
struct ChapterAbCfg {
    int ID = 0;
    std::vector<PanelAbInfo> panels;

    const PanelAbInfo* GetInfoByPrefabName(std::string_view prefabName) const;
    const PanelAbInfo* GetInfoByIndex(int index) const;
};

// The chapter bundle table. The packer makes it from the `Rooms` of the table sources.
class ChapterAbCfgs {
public:
    // None, after an error line, when the built-in resource is missing or damaged.
    static std::unique_ptr<ChapterAbCfgs> Load();

    // Both are about the chapter being played.
    const ChapterAbCfg* GetNowChapterAbCfg() const;
    const PanelAbInfo* GetPanelAbInfoByPaneName(std::string_view paneName) const;

    int maxChapter = 1; // the last released one
    std::vector<ChapterAbCfg> cfgs;
};

} // namespace lk
