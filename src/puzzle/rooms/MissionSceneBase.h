#pragma once

#include "engine/scene/Component.h"

namespace lk {

// A part of a chapter that is simply open or closed.
class MissionSceneBase : public Component {
public:
    static void Describe(Class<MissionSceneBase>& c);

    virtual void Btn_OpenNoAnim(Action /*opened*/) {}
    virtual void Btn_Open(Action /*opened*/ = {}) {}
    virtual void Btn_Close(const std::string& /*room*/) {}
    virtual void Init() {}
    virtual void SetActiveTrue() { SetActive(true); }
    virtual void Open() { SetActive(IsOpen = true); }
    virtual void Close() { SetActive(IsOpen = false); }

    bool m_IsDrakOpen = true;
    bool IsOpen = false;
};

} // namespace lk
