/*
 * Gives rows what their generated accessors lack: the text for the current language, and equality,
 * hashing and JSON for any message through protobuf reflection. The GetText overloads share one
 * template, which works because their row types have the same language columns. GetHashCode and
 * HashOfField call each other, so nested rows are hashed to their full depth.
 */
#include "data/config/Rows.h"

#include "data/DataHooks.h"

#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

namespace lk {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// These numbers must match what the language() hook returns.
constexpr int kSimplifiedChinese = 1;
constexpr int kJapanese = 3;
constexpr int kTraditionalChinese = 4;

const std::string& InCurrentLanguage(const auto& row)
{
    // The language is asked for on each call, so a switch shows at the next lookup. Any number not
    // listed here gets the en column.
    switch (DataHooks::Get().language()) {
    case kSimplifiedChinese:
        return row.ch();
    case kJapanese:
        return row.ja();
    case kTraditionalChinese:
        return row.chtw();
    default:
        return row.en();
    }
}

std::size_t HashOfField(const Message& message, const FieldDescriptor* field)
{
    const auto& reflection = *message.GetReflection();
    const std::hash<std::string> hashText;
    // Reflection getters must match the column's type. This function covers single int64 and
    // string columns and repeated strings and messages, so a column of another kind needs its own
    // branch.
    if (field->type() == FieldDescriptor::TYPE_INT64)
        return std::hash<std::int64_t>{}(reflection.GetInt64(message, field));
    if (!field->is_repeated())
        return hashText(reflection.GetString(message, field));

    std::size_t hash = 0;
    for (int i = 0; i < reflection.FieldSize(message, field); ++i) {
        // The order of the elements counts: hashes 2 and 3 give 2 * 31 + 3 = 65, while 3 and 2
        // give 95.
        hash = hash * 31
               + (field->message_type() ? GetHashCode(reflection.GetRepeatedMessage(message, field, i))
                                        : hashText(reflection.GetRepeatedString(message, field, i)));
    }
    return hash;
}

} // namespace

const std::string& GetText(const LanguageCfgItem& row)
{
    return InCurrentLanguage(row);
}

const std::string& GetText(const ChatContentItem& row)
{
    return InCurrentLanguage(row);
}

const std::string& GetText(const PhoneChatLanguageCfgsItem& row)
{
    return InCurrentLanguage(row);
}

bool Equals(const Message& left, const Message& right)
{
    // MessageDifferencer expects two messages of one type, so the descriptors are compared first
    // and different types are simply unequal.
    return left.GetDescriptor() == right.GetDescriptor()
           && google::protobuf::util::MessageDifferencer::Equals(left, right);
}

std::size_t GetHashCode(const Message& message)
{
    // Fields at their default are not listed, so an empty message hashes to 1.
    std::vector<const FieldDescriptor*> fields;
    message.GetReflection()->ListFields(message, &fields);
    std::size_t hash = 1;
    for (const FieldDescriptor* field : fields)
        hash ^= HashOfField(message, field);

    // Equal messages may hold their unknown fields in different orders.
    const auto& unknown = message.GetReflection()->GetUnknownFields(message);
    // XOR gives the same result in any order. Only the field numbers go in, so messages that
    // differ just in unknown values share a hash, which a hash may do.
    for (int i = 0; i < unknown.field_count(); ++i)
        hash ^= std::hash<int>{}(unknown.field(i).number());
    return hash;
}

std::string ToString(const Message& message)
{
    google::protobuf::util::JsonPrintOptions options;
    // Keeps the column names as the schema spells them; by default foo_bar would be printed as
    // fooBar.
    options.preserve_proto_field_names = true;
    std::string json;
    if (const auto status = google::protobuf::util::MessageToJsonString(message, &json, options); !status.ok())
        throw std::runtime_error(status.ToString());
    return json;
}

const google::protobuf::FileDescriptor& CfgProtocolReflection::Descriptor()
{
    // Any message of the schema would lead to the same file descriptor.
    return *LanguageCfgItem::descriptor()->file();
}

} // namespace lk
