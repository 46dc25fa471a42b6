#pragma once

#include "core/Tools.h"

namespace lk {

// Tells whoever made the build about a mistake in its configuration.
inline void ShowDeveloperAlert(std::string_view message)
{
    Tools::ShowNativeAlert("警告", message, "确定");
}

} // namespace lk
