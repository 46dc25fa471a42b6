#pragma once

#include <string>
#include <vector>

class PhoneChatCfgsItem;

// How the paragraphs of a phone thread lead from one to the next.
namespace lk::PhoneThread {

struct Answer {
    std::string lineId;
    // Empty when the answer ends the thread.
    std::string next;
};

// Empty for an index that the paragraph has no answer for.
Answer AnswerOf(const PhoneChatCfgsItem& paragraph, int index);
bool HasBreak(const PhoneChatCfgsItem& paragraph);
// The text id of the contact's name.
std::string ContactName(const PhoneChatCfgsItem& paragraph);

// The paragraphs along the answers that the player gave. It ends before one that is missing, has no lines or has
// come up already.
std::vector<const PhoneChatCfgsItem*> RecordedPath(const std::string& title);

} // namespace lk::PhoneThread
