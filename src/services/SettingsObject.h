#pragma once

#include "core/storage/JsonUtil.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace lk {

// Reads the settings of a vendor's service from a built-in JSON resource. None when it is missing or unreadable.
template <class T>
std::optional<T> LoadSettingsObject(std::string_view path)
{
    const auto text = Resources::Load<TextAsset>(path);
    return text ? JsonUtil::FromJson<T>(text->Bytes(), path) : std::nullopt;
}

} // namespace lk
