#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

// The player's identity record: one encrypted file, rewritten at every change. Main thread only.
struct UserData {
    std::optional<std::string> tkId;
    std::optional<std::string> idName;
    std::optional<std::string> idNumber;
    std::optional<std::string> authID;
    int gameTotalTime = 0; // seconds

    // Never none. Reloading replaces the record; whoever still holds the old one keeps a valid object.
    static std::shared_ptr<UserData> GetData(bool reload = false);
    // Reads the file afresh; none when it is missing or damaged.
    static std::optional<UserData> ParseData();

    // Both return only when the file is up to date.
    static std::filesystem::path FilePath();
    static void FinishWriting();
    // Moves a copy that was downloaded beside the file into its place and gives its content. A damaged copy is
    // deleted instead, and gives none.
    static std::optional<UserData> AdoptFile(const std::filesystem::path& downloaded);

    void Save() const;
    void SetTkId(std::string value);
    void SetIDName(std::string value);
    void SetIDNumber(std::string value);
    // This comes every few seconds of play, so unlike the others it does not wait for the disk.
    void AddTotalTime(int num);

    static std::optional<std::string> AesEncrypt_ECB(std::string_view str, std::string_view key);
    static std::optional<std::string> AesDecrypt_ECB(std::string_view str, std::string_view key);
};

} // namespace lk
