#pragma once

#include <string_view>

namespace lk::Links {

bool IsWeb(std::string_view url);
// Web pages and store pages only: a link may come from a server, and must not open a file or start a program.
bool MayOpen(std::string_view url);

// In the player's browser. The bot and the tests only log it.
void Open(std::string_view url);

} // namespace lk::Links
