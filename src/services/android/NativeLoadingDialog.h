#pragma once

#include <string_view>

// The phone's blocking progress dialog. It stays until HideLoading, so every caller pairs the two.
namespace lk::NativeLoadingDialog {

void ShowLoading(std::string_view title, std::string_view message);
void HideLoading();

} // namespace lk::NativeLoadingDialog
