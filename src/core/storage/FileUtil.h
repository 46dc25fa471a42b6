#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes, and folder copies and deletes. Bytes are held in strings. Any thread may call.
namespace lk::FileUtil {

using Path = std::filesystem::path;

// Writes create the missing folder and are atomic. A failure is a warning and false, and the old file stays.
bool WriteFileByPath(const Path& filePath, std::string_view text);
bool WriteFileByPath(const Path& filePath, std::string_view text, std::string& excMsg);
bool WriteFileToByte(const Path& filePath, std::optional<std::string_view> data);
// The name is appended to the path with nothing in between.
bool WriteFile(std::string_view filePath, std::string_view fileName, std::string_view text);

// Empty for a missing or unreadable file. A byte-order mark is not part of the text.
std::string ReadFileByPath(const Path& filePath);
std::optional<std::string> ReadFileByPathToByte(const Path& filePath);
void DeleteFileByPath(const Path& path);

// In the persistent-data folder.
bool WriteFile(std::string_view fileName, std::string_view text);
std::string ReadFile(std::string_view fileName);
void DeleteFile(std::string_view fileName);

// In the working directory.
void WriteFileInProject(std::string_view fielName, std::string_view text);
std::string ReadFileInProject(std::string_view fielName);

// These do nothing when their source is missing, and throw when they fail. Emptying a folder spares "Android/res".
void DeleteDirectory(const Path& directoryPath, bool isDeleteRoot);
void DeleteDirAllFiles(const Path& directoryPath, bool isDeleteChildDirectory);
void DeleteAllFile(const Path& dir, bool deleteDir);
void CopyFolder(const Path& sourcePath, const Path& destPath, bool copyChildFolder);
void CopyFile(const Path& sourceFileName, const Path& destFileName, bool overwrite);

// Copies a whole tree; a failure ends the copy with an info line.
void CopyDir(const Path& srcPath, const Path& aimPath);

} // namespace lk::FileUtil
