#pragma once

#include "core/Log.h"
#include "engine/base/Logging.h"
#include "engine/base/TypeName.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace lk {

class ICfgLoadable {
public:
    virtual ~ICfgLoadable() = default;

    virtual void Init(std::string_view args) = 0;
    virtual void OnLoadFailAndNew() = 0;
    virtual void AfterLoaded() = 0;
    virtual void AfterAllLoaded() = 0;
};

// Finds the rows of a table by key. The rows belong to the subclass; every lookup hands out the row itself.
template <class TKey, class TValue>
class BaseCfgs : public ICfgLoadable {
public:
    using Dictionary = std::map<TKey, TValue*, std::less<>>;
    using RowList = std::vector<TValue*>;

    BaseCfgs() = default;
    BaseCfgs(const BaseCfgs&) = delete;
    BaseCfgs& operator=(const BaseCfgs&) = delete;

    // The first row with this key, or none.
    TValue* GetConfig(const auto& key) const
    {
        if (!_Dictionary) {
            Log::e(fmt::format("{} 配置的字典尚未初始化，无法查找", TableName()));
            return nullptr;
        }
        const auto found = _Dictionary->find(key);
        return found != _Dictionary->end() ? found->second : nullptr;
    }

    const Dictionary& GetDicData() const { return _Dictionary.value(); }
    RowList GetListCopy() { return _DeserializedList(); }
    RowList DesList() { return _DeserializedList(); }

    void OnLoadFailAndNew() final { LogError("{} LoadFail", TypeName<TValue>()); }
    void AfterAllLoaded() final {}

    void AfterLoaded() final
    {
        DoAfterConfigLoaded();
        _Dictionary.emplace();
        for (TValue* row : _DeserializedList()) {
            _Dictionary->try_emplace(GetID(*row), row);
            DispatchItem(*row);
        }
        GenericDicEnd();
    }

protected:
    virtual std::string_view TableName() const = 0;
    // All rows in file order, those with a repeated key too.
    virtual RowList _DeserializedList() = 0;
    virtual TKey GetID(const TValue& row) const = 0;

    virtual void DoAfterConfigLoaded() {}
    virtual void DispatchItem(TValue&) {}
    virtual void GenericDicEnd() {}

    std::optional<Dictionary> _Dictionary;
};

} // namespace lk
