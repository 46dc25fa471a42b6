#include "compliance/verification/Pop_Authentication.h"

#include "compliance/AuthData.h"
#include "compliance/minors/Pop_NonageTip.h"
#include "compliance/verification/Authentication.h"
#include "compliance/verification/IdentityNumber.h"
#include "compliance/verification/Pop_AlreadyRegister.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/storage/UserData.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "services/android/NativeLoadingDialog.h"
#include "services/cloud/CosMgr.h"

namespace lk {

namespace {

constexpr int kMaxQueries = 10;
constexpr Seconds kQueryDelay = 500ms;

} // namespace

void Pop_Authentication::Describe(Class<Pop_Authentication>& c)
{
    c.Field("Btn_IDcheck", &Pop_Authentication::Btn_IDcheck);
    c.Field("Inpt_Name", &Pop_Authentication::Inpt_Name);
    c.Field("Inpt_IDnumber", &Pop_Authentication::Inpt_IDnumber);
}

void Pop_Authentication::IfNeedOpen(Action closeAction, bool quickService)
{
    if (instance)
        return;
    const bool isVerified = Authentication_Flow::isAuth();
    if (quickService && !isVerified && Pop_AlreadyRegister::HasIdentity())
        Pop_AlreadyRegister::Open(std::move(closeAction));
    else if (isVerified || !AuthData::GetPi().empty())
        closeAction();
    else
        Create("Prefab/Pop_Authentication", std::move(closeAction));
}

bool Pop_Authentication::CheckChinaIDCardNumberFormat(std::string_view number)
{
    return IdentityNumber::BirthDate(number).has_value();
}

bool Pop_Authentication::CheckAuthenticationIsLegal(std::string_view, std::string_view, std::string_view playerId,
                                                    std::string& message)
{
    message.clear();
    return !playerId.empty();
}

void Pop_Authentication::Start()
{
    if (Tools::IsDev()) {
        OfferTestIdentity("Panel/Btn_Test成年", "verification.test.adult");
        OfferTestIdentity("Panel/Btn_Test未成年", "verification.test.minor");
    }
}

void Pop_Authentication::OnEnable()
{
    Btn_IDcheck->onClick.Add({this, &Pop_Authentication::OnBtn_IDcheckClick});
    Inpt_Name->onEndEdit.Add({this, [this](std::string text) { name = std::move(text); }});
    Inpt_IDnumber->onEndEdit.Add({this, [this](std::string text) { idNumber = std::move(text); }});
}

void Pop_Authentication::OnDisable()
{
    Btn_IDcheck->onClick.RemoveOwnedBy(this);
    Inpt_Name->onEndEdit.RemoveOwnedBy(this);
    Inpt_IDnumber->onEndEdit.RemoveOwnedBy(this);
}

void Pop_Authentication::OfferTestIdentity(std::string_view button, const std::string& setting)
{
    const auto fillIn = [this, setting] {
        name = Settings::GetString(setting + ".name");
        idNumber = Settings::GetString(setting + ".number");
        Inpt_Name->SetText(name);
        Inpt_IDnumber->SetText(idNumber);
    };
    const Ref<Node> node = GetNode().Find(button);
    node->SetActive(true);
    node->GetComponent<Button>()->onClick.Add({this, fillIn});
}

void Pop_Authentication::OnBtn_IDcheckClick()
{
    if (m_Submitted)
        return;
    if (Pop_NonageTip::IsMinor(idNumber))
        Preferences::SetInt("AuthenticationNonage", Pop_NonageTip::CalculateAge(idNumber));
    m_Submitted = {name, idNumber};
    requestCount = 0;
    Authentication::GetIdCard(name, idNumber, Tools::md5(idNumber), {this, &Pop_Authentication::OnResponse});
}

void Pop_Authentication::OnResponse(const ResponseData& response)
{
    if (response.status == ResponseData::kPending && requestCount < kMaxQueries)
        return QueryLater();

    NativeLoadingDialog::HideLoading();
    const Identity submitted = std::exchange(m_Submitted, std::nullopt).value();
    if (response.status == ResponseData::kVerified)
        Accept(submitted, response.pi);
    else
        Refuse(response);
}

void Pop_Authentication::QueryLater()
{
    const auto query = [this] {
        ++requestCount;
        Authentication::QueryIdCard(Tools::md5(m_Submitted->idNumber), {this, &Pop_Authentication::OnResponse});
    };
    Log::i(fmt::format("第{0}次查询认证结果", requestCount));
    CallAfter(kQueryDelay, {this, query});
}

void Pop_Authentication::Accept(const Identity& identity, std::string_view playerId)
{
    AuthData::SaveAuthentication(identity.name, identity.idNumber);
    AuthData::SavePi(playerId);

    const std::shared_ptr<UserData> record = UserData::GetData();
    record->SetTkId(Tools::GetTkID());
    record->SetIDName(identity.name);
    record->SetIDNumber(identity.idNumber);
    CosMgr::Instance()->PutUser();
    Closed();
}

void Pop_Authentication::Refuse(const ResponseData& response) const
{
    if (response.status == ResponseData::kPending) {
        Log::w("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
        return Authentication_Flow::ShowMsg("实名认证失败,请检查姓名与身份证号");
    }

    if (response.errcode != 0)
        LogWarning("实名认证请求失败 ErroCode:{0}  msg:{1}", response.errcode, Authentication::Masked(response.errmsg));
    else if (response.status != ResponseData::kFailed)
        LogWarning("未知的认证结果类型:{0}", response.status);

    if (response.errcode == ResponseData::kNoReply)
        Authentication_Flow::ShowMsg(fmt::format("实名认证失败,请检查您的网络 \r\n Code:{0}", response.errcode));
    else
        Authentication_Flow::ShowMsg(
            fmt::format("实名认证失败,请检查姓名与身份证号码 \r\n Code:{0}", response.errcode));
}

} // namespace lk
