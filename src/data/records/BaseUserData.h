#pragma once

#include "data/records/SaveRecord.h"

#include <map>
#include <memory>

namespace lk {

// Loads the save records of class T, which names itself in kClassName.
template <class T>
class BaseUserData : public SaveRecord {
public:
    // Never none: a missing, empty or damaged file gives a new record. No name means the name of the class.
    static std::shared_ptr<T> Load(std::string_view fileName = {})
    {
        const std::string key(fileName.empty() ? T::kClassName : fileName);
        auto record = std::make_shared<T>();
        if (!record->ReadFromStore(key)) {
            record = std::make_shared<T>();
            record->OnLoadFailAndNew();
        }
        record->AfterLoaded();
        return _userData[key] = record;
    }

private:
    std::string_view ClassName() const final { return T::kClassName; }

    // The newest record loaded under each key.
    static inline std::map<std::string, std::shared_ptr<T>> _userData;
};

} // namespace lk
