#pragma once

#include "data/config/ConfigTable.h"

namespace lk {

// The tasks of the chapters. A task's CompleteName says when the story has reached it, so the current task is the last
// "complete" one.
class TaskData final : public ConfigTable<TaskData, ::TaskData> {
public:
    using Tasks = std::vector<const TaskDataItem*>;

    Tasks GetChapterTips(int chapter) const { return RowsOfChapter(chapter, &TaskDataItem::name); }
    static bool CheckTaskComplete(const TaskDataItem& task);
    // The last of the leading run of complete tasks; -1 if there is none.
    static int GetCurrentTaskIndex(const Tasks& tasks);
    const TaskDataItem* GetCurentTask(int mission) const;

    // Announces the current task of the chapter being played, once.
    void ShowTaskTips() const;
};

} // namespace lk
