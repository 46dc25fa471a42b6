#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace lk {

// How a storage request ended: 0, an HTTP status, or a negative code when the store gave no answer.
struct CosRet {
    static constexpr int kFailed = -1;
    static constexpr int kNotFound = 404;

    CosRet() = default;
    CosRet(int code, std::string msg)
        : code(code)
        , msg(std::move(msg))
    {
    }
    virtual ~CosRet() = default;

    virtual bool IsSuc() const { return code == 0; }

    int code = 0;
    std::string msg;
};

// Whether an object exists. A missing one is no error, but no success either.
struct CosHeadRet : CosRet {
    enum class HeadRetType { HasData, NoData, Error };

    explicit CosHeadRet(HeadRetType type = HeadRetType::Error)
        : _type(type)
    {
    }
    CosHeadRet(int statusCode, int errorCode)
        : CosRet(statusCode == kNotFound ? 0 : kFailed, {})
        , statusCode(statusCode)
        , errorCode(errorCode)
        , _type(statusCode == kNotFound ? HeadRetType::NoData : HeadRetType::Error)
    {
    }

    HeadRetType Type() const { return _type; }
    bool IsSuc() const override { return code == 0 && _type == HeadRetType::HasData; }

    int statusCode = 0;
    int errorCode = 0;

private:
    HeadRetType _type;
};

using CosCallback = Callback<const CosRet&>;
using CosHeadCallback = Callback<const CosHeadRet&>;

} // namespace lk
