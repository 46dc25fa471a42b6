#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

class ISaveable {
public:
    virtual ~ISaveable() = default;
};

// One save file: mostly a map of texts, with typed accessors. Every change hands the whole record to the save writer.
class SaveRecord : public ISaveable {
public:
    // The key that the record is saved under; empty means the name of its class.
    std::string FileName;
    bool NeedSaveFlag = false;

    std::string DefaultFileName() const { return FileName.empty() ? std::string(ClassName()) : FileName; }

    void Init(std::string_view) {}
    virtual void OnLoadFailAndNew() {}
    virtual void AfterLoaded() {}
    virtual void OnClearNowCityAreaData() {}
    virtual void AfterAllLoaded() {}
    virtual void BeforeSave() {}
    virtual void SaveData();

    // The default answers for an absent key. A text that is no number reads as 0.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    // Any text but "0" is true; the empty text gives the default.
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    bool IsDo(std::string_view key, bool fallback = false) const { return GetInt(key) > 0 || fallback; }
    bool HaveKey(std::string_view key) const;

    // None for an absent or empty text and, after an error line, for a malformed one.
    std::optional<std::vector<int>> GetIntArray(std::string_view key) const;
    std::optional<std::vector<float>> GetFloatArray(std::string_view key) const;
    std::optional<std::vector<bool>> GetBoolArray(std::string_view key) const;

    virtual void SetString(std::string_view key, std::string_view text);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetIntArray(std::string_view key, const std::vector<int>& values);
    void SetFloatArray(std::string_view key, const std::vector<float>& values);
    void SetBoolArray(std::string_view key, const std::vector<bool>& values);
    void DeleteKey(std::string_view key);

    struct Entry {
        std::string key;
        std::string text;
    };

    // In the order in which the keys were first stored.
    const std::vector<Entry>& Entries() const { return kvData; }

protected:
    // False when there is nothing to read. A damaged file is then set aside, and this record is of no further use.
    bool ReadFromStore(std::string_view key);
    // Changes the map without saving.
    void Store(std::string_view key, std::string_view text);

    virtual std::string_view ClassName() const = 0;
    // The members of the subclass. Reading throws on JSON of the wrong shape.
    virtual void WriteMembers(nlohmann::ordered_json& json) const = 0;
    virtual void ReadMembers(const nlohmann::ordered_json& json) = 0;

private:
    friend void to_json(nlohmann::ordered_json& json, const SaveRecord& record);

    bool Parse(std::string text, std::string_view key);
    void Read(const nlohmann::ordered_json& json);
    const std::string* Find(std::string_view key) const;

    std::vector<Entry> kvData;
};

} // namespace lk
