#pragma once

#include <string>
#include <string_view>

// Looks up every visible text by its id, in the player's language.
namespace lk::LanguageMgr {

inline constexpr int kSimplifiedChinese = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kJapanese = 3;
inline constexpr int kTraditionalChinese = 4;

// Merges the six text tables; again after they have been reloaded.
void Init();

// The id itself when there is no such text.
std::string GetText(std::string_view id);
// Also turns the escape for an ideographic space into that space.
std::string GetLanguageTextEscape(std::string_view id);

int GetLanguage();
void SetLanguage(int code);
// The code for the device's language.
int GetNowLanguage();

} // namespace lk::LanguageMgr
