/*
 * Connects buttons in a scene to the cloud store. Start sets up CosMgr, which the buttons then
 * use; each of them passes the test player's id and a callback that logs how the transfer ended. A
 * download has a second step, since the data must also be unpacked.
 */
#include "devtools/panels/CosTest.h"

#include "core/Log.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "services/cloud/CosMgr.h"
#include "services/cloud/CosZipUtil.h"

namespace lk {

namespace {

std::string UnionId()
{
    // Looked up at each press, not kept.
    return Settings::GetString("build.testUnionId");
}

void OnUploaded(const CosRet& result)
{
    Log::i(result.IsSuc() ? "存档上传成功" : "存档上传失败");
}

void OnDownloaded(const CosRet& result)
{
    // A failed download stops here, so nothing is unpacked and the saves are left alone.
    if (!result.IsSuc())
        return Log::i("存档下载失败");
    Log::i("存档下载成功");
    // Unpacking reports separately: a good download logs its success first, then whether the
    // unpacking worked.
    CosZipUtil::UnZipData([](bool unpacked) { Log::i(unpacked ? "成功" : "失败"); }, true);
}

} // namespace

void CosTest::Describe(Class<CosTest>& c)
{
    c.Method("Btn_HeadData", &CosTest::Btn_HeadData);
    c.Method("Btn_PutData", &CosTest::Btn_PutData);
    c.Method("Btn_PutLog", &CosTest::Btn_PutLog);
    c.Method("Btn_GetData", &CosTest::Btn_GetData);
    // These names are registered too, with actions that do nothing.
    for (const std::string_view idle : {"Btn_Test", "Btn_Google", "Btn_Apple"})
        c.Method(idle, [](CosTest&) {});
}

void CosTest::Start()
{
    CosMgr::Instance()->Init(CosMgr::CosProjectName::product0, Device::PersistentDataPath() / "zentor",
                             CosMgr::CosRegionType::CN);
}

void CosTest::Btn_HeadData()
{
    // Asks whether there is a save in the cloud, without fetching it.
    CosMgr::Instance()->HeadData(UnionId(),
                                 [](const CosHeadRet& result) { Log::i(result.IsSuc() ? "有云存档" : "没有云存档"); });
}

void CosTest::Btn_PutData()
{
    CosMgr::Instance()->PutData(UnionId(), OnUploaded);
}

void CosTest::Btn_PutLog()
{
    CosMgr::Instance()->PutLogData(UnionId(), OnUploaded);
}

void CosTest::Btn_GetData()
{
    CosMgr::Instance()->GetData(UnionId(), OnDownloaded);
}

} // namespace lk
