#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace lk {

// How a dialogue or a phone conversation ended.
struct ChatEndItem {
    // The last paragraph of the chain.
    std::string ChatId;
    // The line id of the answer that ended it, if one did.
    std::string AnswerID;
    std::string AnswerChatID;
    // False when there was nothing to play.
    bool IsLast = false;
    // Meaningful only with an AnswerID.
    int AnswerIndex = 0;

    ChatEndItem& Clear() { return *this = {.AnswerIndex = AnswerIndex}; }
};

using ChatCallback = Callback<const ChatEndItem&>;

} // namespace lk
