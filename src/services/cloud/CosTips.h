#pragma once

#include "core/dispatch/Singleton.h"
#include "services/android/NativeLoadingDialog.h"

#include <string>

namespace lk {

// Shows in the loading dialog how far a storage request has come.
class CosTips : public Singleton<CosTips> {
public:
    static constexpr std::string_view kServerTime = "1";
    static constexpr std::string_view kCredential = "2";
    static constexpr std::string_view kTransfer = "3";

    void ShowLoading(std::string_view step, bool show) const
    {
        if (show)
            NativeLoadingDialog::ShowLoading("", std::string(step) + ".连接服务器");
    }

    void HideLoading() const { NativeLoadingDialog::HideLoading(); }
};

} // namespace lk
