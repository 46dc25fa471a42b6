/*
 * Gathers the rows of several tables in one map by id and answers lookups from it. The map holds
 * pointers into GameDataMgr's tables, so those must outlive it; after a reload, Init has to
 * replace the pointers before the next lookup.
 */
#include "shell/LanguageMgr.h"

#include "core/extensions/TextExtensions.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"
#include "engine/system/Device.h"
#include "engine/text/Font.h"

namespace lk::LanguageMgr {

namespace {

int language = kSimplifiedChinese;

std::map<std::string, const LanguageCfgItem*, std::less<>> allDic;

template <class Table>
void Merge(const Table& table)
{
    // emplace keeps an id that is already there, so the table merged first wins: an id in both
    // LanguageCfgs and TaskWord shows the LanguageCfgs text.
    for (const LanguageCfgItem& row : table.Datas())
        allDic.emplace(row.id(), &row);
}

} // namespace

void Init()
{
    // Without this, emplace would keep the old pointers.
    allDic.clear();
    Merge(GameDataMgr::LanguageCfgs());
    Merge(GameDataMgr::BagInfoWord());
    Merge(GameDataMgr::Tipsword());
    Merge(GameDataMgr::MissionLanguageCfgs());
    Merge(GameDataMgr::PhoneChatTitleCfgs());
    Merge(GameDataMgr::TaskWord());
}

std::string GetText(std::string_view id)
{
    const auto found = allDic.find(id);
    return found != allDic.end() ? lk::GetText(*found->second) : std::string(id);
}

std::string GetLanguageTextEscape(std::string_view id)
{
    return ReplaceAll(GetText(id), "\\u3000", "\u3000");
}

int GetLanguage()
{
    return language;
}

void SetLanguage(int code)
{
    language = code;
    // Every other code gets "zh", kEnglish included.
    Font::SetLanguage(code == kJapanese ? "ja" : code == kTraditionalChinese ? "zh-TW" : "zh");
}

int GetNowLanguage()
{
    switch (Device::Language()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return kSimplifiedChinese;
    case SystemLanguage::ChineseTraditional:
        return kTraditionalChinese;
    case SystemLanguage::Japanese:
        return kJapanese;
    // SystemLanguage::Unknown ends here as well as English.
    default:
        return kEnglish;
    }
}

} // namespace lk::LanguageMgr
