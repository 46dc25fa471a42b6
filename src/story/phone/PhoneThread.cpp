/*
 * Follows a phone thread through its config rows. AnswerOf takes one stored choice apart, and
 * RecordedPath uses it with the recorded choice indices to rebuild the way through the thread. It
 * reads the tables and writes nothing.
 */
#include "story/phone/PhoneThread.h"

#include "core/extensions/TextExtensions.h"
#include "data/config/Tables.h"
#include "data/records/GameDataMgr.h"

namespace lk::PhoneThread {

Answer AnswerOf(const PhoneChatCfgsItem& paragraph, int index)
{
    if (index < 0 || index >= paragraph.overchoose_size())
        return {};
    // The text is "line:next". "A:B" gives line A and paragraph B, while a bare "A" leaves next
    // empty.
    const std::vector<std::string> parts = Split(paragraph.overchoose(index), ':');
    return {parts.front(), parts.size() > 1 ? parts[1] : ""};
}

bool HasBreak(const PhoneChatCfgsItem& paragraph)
{
    return paragraph.breakid().size() > 1;
}

std::string ContactName(const PhoneChatCfgsItem& paragraph)
{
    return fmt::format("P_Name{}", paragraph.icontype());
}

std::vector<const PhoneChatCfgsItem*> RecordedPath(const std::string& title)
{
    std::vector<const PhoneChatCfgsItem*> path;
    for (std::string id = title; !id.empty();) {
        const PhoneChatCfgsItem* row = GameDataMgr::PhoneChatCfgs().GetConfig(id);
        if (!row || row->chatids().empty() || std::ranges::count(path, row) > 0)
            break;
        path.push_back(row);
        // A break outranks the recorded answer, which is then not looked up.
        id = HasBreak(*row) ? row->breakid() : AnswerOf(*row, GameDataMgr::GetPhoneChooseIndex(id)).next;
    }
    return path;
}

} // namespace lk::PhoneThread
