#pragma once

#include "core/dispatch/RoutineRunner.h"

#include <map>
#include <set>

namespace lk {

// The delayed calls, named routines and named per-frame actions of the services.
class DelayCallAction : public RoutineRunner<DelayCallAction> {
public:
    static constexpr MonoSingletonAttribute kAttribute{"[DelayCallAction]"};

    // The service comes into being at its first Instance.
    static void Create() {}

    void DelayAction(Seconds delay, Action action) { DelayStart(delay, std::move(action)); }
    void NextFrame(Action action);

    static Routine DelayFloat(Seconds delay, Action action) { return Delay(delay, std::move(action)); }
    static Routine Delay(Seconds delay, Action action);
    static Routine Delay(Action action);

    void AddCoroutine(std::string_view name, Routine routine);
    void RemoveAllCoroutine();

    // Called with the frame time in seconds, and replaces one of the same name. One that a per-frame action adds is
    // called from the next frame on.
    void AddUpdateAction(std::string name, Callback<float> action);
    void RemoveUpdateAction(const std::string& name);
    void RemoveAllUpdateAction();

private:
    void Update() override;

    std::set<std::string> m_Coroutines;
    std::map<std::string, Callback<float>> updateActions;
    std::map<std::string, Callback<float>> updateActionsTempDic;
    bool isRunAction = false;
};

} // namespace lk
