#pragma once

#include <iosfwd>

namespace lk {

class Player;

// Plays a script, one command a line. Points are pixels of a screenshot, y down; '#' starts a comment.
//
//     tap NAME | tap X Y | drag X1 Y1 X2 Y2 ... | type TEXT | wait SECONDS | shot FILE.png | targets | flags
void RunScript(Player& player, std::istream& script);

} // namespace lk
