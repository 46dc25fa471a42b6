#pragma once

#include "engine/base/Callback.h"
#include "services/cloud/CosArgs.h"

// Exchanges the server time and an access path for a temporary credential. Nothing is cached: every transfer asks.
namespace lk::CosToken {

// The same request, now with its credential and its object's key; null after any failure.
using Done = Callback<CosRequest>;

// The kind "put" asks for the right to upload, any other for the right to read.
void GetToken(CosRequest args, std::string kind, Done callback);
void PostMsg(std::int32_t time, CosRequest args, std::string_view kind, Done callback);

} // namespace lk::CosToken
