#include "bot/walk/Route.h"
#include "bot/walk/Stretches.h"

namespace lk::stretches {

void Outside(Route&) {}

void Lobby(Route&) {}

void Mailbox(Route&) {}

} // namespace lk::stretches
