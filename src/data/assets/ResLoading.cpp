#include "data/assets/ResLoading.h"

#include "core/Tools.h"
#include "core/platform/Platform.h"
#include "data/assets/Asset.h"
#include "engine/base/Logging.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

void ResLoading::Describe(Class<ResLoading>& c)
{
    c.Field("loadGo", &ResLoading::loadGo);
    c.Field("txt", &ResLoading::txt);
}

void ResLoading::Awake()
{
    Instance = this;
    if (Platform::IsWebGL() || Tools::Channel() == ChannelID::ByteMini) {
        Asset::OnShowResLoad = ShowResLoad;
        Asset::OnHideResLoad = HideResLoad;
    }
}

void ResLoading::ShowResLoad(bool isShow)
{
    if (!isShow)
        return;
    ++ShowCount;
    if (Instance) {
        LogInfo("显示加载遮罩");
        Instance->Show({});
    }
}

void ResLoading::HideResLoad(bool flag)
{
    if (flag && --ShowCount <= 0 && Instance) {
        ShowCount = 0;
        LogInfo("关闭加载遮罩");
        Instance->Hide();
    }
}

void ResLoading::Show(const std::string& strTxt)
{
    loadGo->SetActive(true);
    txt->SetText(strTxt.empty() ? "资源加载中..." : strTxt);
}

void ResLoading::Hide()
{
    loadGo->SetActive(false);
}

} // namespace lk
