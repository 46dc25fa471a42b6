#pragma once

#include <cfgProtocol.pb.h>

// The rows of the tables are the messages of cfgProtocol.proto, which has no package: ChatContentItem, GameChatItem
// and so on. A column's accessor is its name in lower case: row.id(), row.chatids(), row.set_isleft(1).
// This header is slow to compile: include it from source files, and elsewhere declare `class GameChatItem;` globally.
namespace lk {

// The row's text in the current language. An empty column stays empty.
const std::string& GetText(const LanguageCfgItem& row);
const std::string& GetText(const ChatContentItem& row);
const std::string& GetText(const PhoneChatLanguageCfgsItem& row);

// What the generated classes leave to the library, for any row or table message.
bool Equals(const google::protobuf::Message& left, const google::protobuf::Message& right);
std::size_t GetHashCode(const google::protobuf::Message& message);
std::string ToString(const google::protobuf::Message& message); // one line of JSON

namespace CfgProtocolReflection {

const google::protobuf::FileDescriptor& Descriptor();

} // namespace CfgProtocolReflection

} // namespace lk
