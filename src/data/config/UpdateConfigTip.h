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
    void Start() override { ShowOnly(m_UpdateObj); }

    void ShowOnly(Ref<Node> group);
    void StartDown(bool isRetry);
    void DownState(const ConfigDownState& state);
    Routine IUpdatePar();
    Routine Reload();

    Ref<Text> m_ContentText;
    Ref<Text> m_TipText;
    Ref<Node> m_UpdateObj;
    Ref<Node> m_UpdateSucObj;
    Ref<Node> m_RetryObj;
    Callback<bool> m_OnSucCallBack;
    RoutineHandle m_WaitingLine;
};

} // namespace lk
