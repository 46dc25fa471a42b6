#include "core/Lifecycle.h"

#include "core/Log.h"
#include "core/dispatch/Loom.h"
#include "core/storage/DataSaveHelper.h"
#include "engine/system/WebRequest.h"

namespace lk {

void StartCore()
{
    Log::OnBeforeSceneLoadRuntimeMethod();
    Loom::Initialize();
}

void FlushOnPause()
{
    DataSaveHelper::Flush();
}

void FlushOnQuit()
{
    DataSaveHelper::Finish();
    WebRequest::AbortAll();
    Loom::FinishJobs();
}

} // namespace lk
