/*
 * Decodes the chapter bundle table from a built-in JSON resource and answers which bundle holds a
 * room. A lookup by room name first picks the chapter being played and then searches its panels.
 * The pointers handed out lead into the table's own vectors, so they hold only while the table
 * lives and those vectors stay unchanged.
 */
#include "data/config/ChapterAbCfgs.h"

#include "core/storage/JsonUtil.h"
#include "data/records/GameDataMgr.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Logging.h"

namespace lk {

static void from_json(const Json& json, PanelAbInfo& room)
{
    JsonUtil::Read(json, "prefabName", room.prefabName);
    JsonUtil::Read(json, "abName", room.abName);
    JsonUtil::Read(json, "needLoadAbNames", room.needLoadAbNames);
}

static void from_json(const Json& json, ChapterAbCfg& chapter)
{
    JsonUtil::Read(json, "ID", chapter.ID);
    JsonUtil::Read(json, "panels", chapter.panels);
}

static void from_json(const Json& json, ChapterAbCfgs& table)
{
    JsonUtil::Read(json, "maxChapter", table.maxChapter);
    JsonUtil::Read(json, "cfgs", table.cfgs);
}

const PanelAbInfo* ChapterAbCfg::GetInfoByPrefabName(std::string_view prefabName) const
{
    // The match is exact, and the first of several rooms with the same name wins.
    const auto found = std::ranges::find(panels, prefabName, &PanelAbInfo::prefabName);
    return found != panels.end() ? &*found : nullptr;
}

const PanelAbInfo* ChapterAbCfg::GetInfoByIndex(int index) const
{
    if (index >= 0 && index < std::ssize(panels))
        return &panels[index];
    LogError("章节Ab 索引越界");
    return nullptr;
}

std::unique_ptr<ChapterAbCfgs> ChapterAbCfgs::Load()
{
    constexpr std::string_view kName = "ChapterAbCfgs";
    if (const auto resource = Resources::Load<TextAsset>(kName)) {
        if (auto table = JsonUtil::FromJson<ChapterAbCfgs>(resource->Bytes(), kName))
            return std::make_unique<ChapterAbCfgs>(std::move(*table));
    }
    // Both a missing resource and JSON that does not decode fall through to this line.
    LogError("==配置表[{}]解析失败", kName);
    return nullptr;
}

const ChapterAbCfg* ChapterAbCfgs::GetNowChapterAbCfg() const
{
    // The chapter is asked for on each call, so a result kept by the caller does not follow a
    // chapter change.
    const auto found = std::ranges::find(cfgs, GameDataMgr::PlayingChapter(), &ChapterAbCfg::ID);
    return found != cfgs.end() ? &*found : nullptr;
}

const PanelAbInfo* ChapterAbCfgs::GetPanelAbInfoByPaneName(std::string_view paneName) const
{
    // Only an unknown chapter logs an error here; an unknown room in a known chapter gives a
    // silent null.
    if (const ChapterAbCfg* chapter = GetNowChapterAbCfg())
        return chapter->GetInfoByPrefabName(paneName);
    LogError("未发现当前章节 ab 配置");
    return nullptr;
}

} // namespace lk
