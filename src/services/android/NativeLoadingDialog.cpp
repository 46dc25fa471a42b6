/*
 * Logs each request to show or hide the progress dialog and passes it on to AndroidJavaClassMgr,
 * which does nothing off Android.
 */
#include "services/android/NativeLoadingDialog.h"

#include "core/Log.h"
#include "services/android/AndroidJavaClassMgr.h"

namespace lk::NativeLoadingDialog {

void ShowLoading(std::string_view title, std::string_view message)
{
    Log::i("NativeLoadingDialog", "ShowLoading");
    AndroidJavaClassMgr::Instance()->ShowLoading(title, message);
}

void HideLoading()
{
    Log::i("NativeLoadingDialog", "HideLoading");
    AndroidJavaClassMgr::Instance()->HideLoading();
}

} // namespace lk::NativeLoadingDialog
