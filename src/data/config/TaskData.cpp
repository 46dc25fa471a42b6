/*
 * Finds the task a chapter has reached by walking its rows in order up to the first one whose keys
 * are not all done. ShowTaskTips then announces it a single time, using the task's name as a done
 * flag in the chapter record.
 */
#include "data/config/TaskData.h"

#include "data/DataHooks.h"
#include "data/records/GameDataMgr.h"

namespace lk {

bool TaskData::CheckTaskComplete(const TaskDataItem& task)
{
    return GameDataMgr::AreAllDone(task.completename(), ',');
}

int TaskData::GetCurrentTaskIndex(const Tasks& tasks)
{
    const auto open = std::ranges::find_if(tasks, [](const TaskDataItem* task) { return !CheckTaskComplete(*task); });
    // With tasks done, done, open the distance is 2 and the result 1.
    return static_cast<int>(open - tasks.begin()) - 1;
}

const TaskDataItem* TaskData::GetCurentTask(int mission) const
{
    const Tasks tasks = GetChapterTips(mission);
    const int index = GetCurrentTaskIndex(tasks);
    return index >= 0 ? tasks[index] : nullptr;
}

void TaskData::ShowTaskTips() const
{
    const int chapter = GameDataMgr::PlayingChapter();
    const TaskDataItem* task = chapter > 0 ? GetCurentTask(chapter) : nullptr;
    if (!task || GameDataMgr::IsDo(task->name()))
        return;
    GameDataMgr::SaveDo(task->name());
    DataHooks::Get().showTask(Extension::ToLanguage(task->name()));
}

} // namespace lk
