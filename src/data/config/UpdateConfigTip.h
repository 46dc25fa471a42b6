#pragma once

#include "engine/scene/Component.h"

namespace lk {

class Text;
struct ConfigDownState;

// The popup of the developer configuration update: it offers the download and shows how it goes.
class UpdateConfigTip : public Component {
public:
    static void Describe(Class<UpdateConfigTip>& c);

    // The callback hears whether new tables have arrived.
    static void ShowUpdateConfigTip(Callback<bool> sucCallBack);

    void Btn_Update();
    void Btn_Retry();
    void Btn_Cancel();
    void Btn_Suc();

private:
    void Awake() override;
    void Start() override { ShowOnly(updateObj); }

    void ShowOnly(Ref<Node> group);
    void StartDown(bool isRetry);
    void DownState(const ConfigDownState& state);
    Routine IUpdatePar();
    Routine Reload();

    Ref<Text> contentText;
    Ref<Text> tipText;
    Ref<Node> updateObj;
    Ref<Node> updateSucObj;
    Ref<Node> retryObj;
    Callback<bool> onSucCallBack;
    RoutineHandle m_WaitingLine;
};

} // namespace lk
