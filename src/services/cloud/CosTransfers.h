#pragma once

#include "services/cloud/CosArgs.h"
#include "services/cloud/CosRet.h"

// The three operations on an object. Each first gets a credential, and calls back once, on the main thread; the
// second function of each pair is the transfer alone.
namespace lk {

class CosXml;

namespace CosHeadData {
void Head(CosRequest args, CosHeadCallback callback);
void Head_Editor(const CosXml& client, const CosArgs& args, CosHeadCallback callback);
} // namespace CosHeadData

// A failed download leaves the local file as it was.
namespace CosGetData {
void GetData(CosRequest args, CosCallback callback);
void GetData_Xml(const CosXml& client, const CosArgs& args, CosCallback callback);
} // namespace CosGetData

namespace CosPutData {
void PutObject(CosRequest args, CosCallback callback);
void PutObject_Xml(const CosXml& client, const CosArgs& args, CosCallback callback);
} // namespace CosPutData

} // namespace lk
