/*
 * Fills the root panel with two play time labels, the log and the two archive popups. The label
 * texts are lambdas, so the times move on while the menu is open.
 */
#include "devtools/pages/DevBase_Main.h"

#include "core/Tools.h"
#include "core/extensions/TextExtensions.h"
#include "devtools/DevelopeManager.h"
#include "devtools/Preconditions.h"
#include "devtools/archives/Pop_ArchivList.h"
#include "devtools/archives/Pop_ArchivName.h"
#include "devtools/log/LogViewer.h"

namespace lk::Zentor::Develope {

void DevBase_Main::Init()
{
    AddLabel("总游戏时长", [] { return "总游戏时长:" + EngineExtensions::ToDayHourMin(Tools::GameTotalTime()); });
    AddLabel("本次游戏时长", [] {
        // Rounds down to whole seconds: 61.8 seconds shows as 61.
        return fmt::format("本次游戏时长:{}秒", std::chrono::floor<std::chrono::seconds>(Clock::RealTime()).count());
    });
    AddDelegateButton("打开LogViewer", [] {
        LogViewer::Show();
        DevelopeManager::Close();
    });
    // Needing ties the action to RequireGame; the log button above has no such condition.
    AddDelegateButton("备份存档", Needing(RequireGame, Pop_ArchivName::Open));
    AddDelegateButton("恢复存档", Needing(RequireGame, Pop_ArchivList::Open));
}

} // namespace lk::Zentor::Develope
