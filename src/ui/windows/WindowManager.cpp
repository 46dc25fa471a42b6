#include "ui/windows/WindowManager.h"

#include "data/assets/ABMgr.h"
#include "engine/assets/Prefab.h"
#include "ui/UIRoot.h"
#include "ui/windows/WindowBase.h"

namespace lk::WindowManager {

namespace {

// A template is not kept once its window is made: its bundle has it whenever it is wanted again.
std::map<std::string, Ref<WindowBase>, std::less<>> m_WindowDic;

Ref<WindowBase> MakeWindow(const std::string& key, const std::shared_ptr<Prefab>& prefab)
{
    // It wakes on the bottom layer, so that it has a canvas and a size from the start.
    const auto& layers = UIRoot::Instance->m_WindowPanels;
    const Ref<WindowBase> window =
        prefab ? prefab->Instantiate(layers.at(0).Get())->GetComponent<WindowBase>() : nullptr;
    if (!window) {
        LogError("The window \"{}\" has no template", key);
        return {};
    }
    window->GetNode().SetParent(layers.at(static_cast<std::size_t>(window->m_Depth)));
    return m_WindowDic[key] = window;
}

void Show(Ref<WindowBase> window, const Callback<Ref<WindowBase>>& callBack)
{
    if (!window)
        return;
    if (!window->isInit)
        window->Init();
    if (!window->isOpen)
        window->Open();
    callBack(window);
}

} // namespace

void OpenWindow(std::string_view key, Callback<Ref<WindowBase>> callBack)
{
    const std::string name(key);
    // Of two requests that wait for one template, the second finds the window made.
    const auto open = [name, callBack](const std::shared_ptr<Prefab>& prefab) {
        const Ref<WindowBase> made = FindWindow(name);
        Show(made ? made : MakeWindow(name, prefab), callBack);
    };

    if (const Ref<WindowBase> window = FindWindow(key))
        Show(window, callBack);
    else if (const auto prefab = ABMgr::LoadAsset<Prefab>("prefabs", name, false))
        open(prefab);
    else
        ABMgr::LoadAssetAsync<Prefab>(name, name, true, Unowned(open));
}

Ref<WindowBase> FindWindow(std::string_view key)
{
    const auto found = m_WindowDic.find(key);
    return found != m_WindowDic.end() ? found->second : nullptr;
}

Ref<WindowBase> GetWindow(std::string_view key)
{
    const Ref<WindowBase> window = FindWindow(key);
    if (!window)
        LogWarning("不存在已打开窗口：{}", key);
    return window;
}

void CloseWindow(WindowName name, bool isDelete)
{
    const std::string key(EnumName(name));
    const Ref<WindowBase> window = FindWindow(key);
    if (!window) {
        LogWarning("不存在可关闭窗口：{}", key);
        return;
    }

    LogInfo("关闭{}窗口", window->Name());
    window->Close();
    if (isDelete) {
        LogInfo("销毁了 {}", window->Name());
        window->GetNode().Destroy();
        m_WindowDic.erase(key);
    }
}

void CloseMainWindow()
{
    CloseWindow(WindowName::Window_Main, true);
}

void RegisterWindow(WindowName name, Ref<WindowBase> window)
{
    if (!FindWindow(EnumName(name)))
        m_WindowDic[std::string(EnumName(name))] = window;
}

} // namespace lk::WindowManager
