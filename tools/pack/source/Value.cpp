/*
 * Reads YAML into a tree of values and gives checked access to it. Load converts the parsed nodes
 * recursively and notes the place of each, so that the accessors can throw a ContentError that
 * points to the source. Numbers and truth values stay text until an accessor parses them. Map
 * members are kept in a vector in written order, each carrying its own key, and are found by
 * linear search.
 */
#include "pack/source/Value.h"

#include <fmt/ranges.h>
#include <fnmatch.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace lk::pack {

namespace {

Value Convert(const YAML::Node& node, Where where)
{
    // A null takes the place passed in, which for a map member is that of its key. Other nodes use
    // their own mark, whose lines count from zero.
    if (node.IsNull())
        return Value::Empty(Value::Kind::Unset, where);
    where.line = node.Mark().line + 1;
    if (node.IsScalar())
        return Value::Scalar(node.Scalar(), where);

    const bool isMap = node.IsMap();
    Value value = Value::Empty(isMap ? Value::Kind::Map : Value::Kind::List, where);
    value.items.reserve(node.size());
    for (const auto& entry : node) {
        if (!isMap) {
            value.items.push_back(Convert(entry, where));
            continue;
        }
        const Where keyWhere{where.file, entry.first.Mark().line + 1};
        // Set would silently replace the earlier member, so a repeated key is caught here, while
        // both places are still known.
        if (value.Find(entry.first.Scalar()))
            throw ContentError(keyWhere, "'{}' is written twice", entry.first.Scalar());
        Value& member = value.items.emplace_back(Convert(entry.second, keyWhere));
        member.key = entry.first.Scalar();
        member.keyWhere = keyWhere;
    }
    return value;
}

} // namespace

Value Value::Load(const std::filesystem::path& file)
{
    try {
        // The places refer to `file` by address, so the caller's path object must outlive the
        // values.
        return Convert(YAML::LoadFile(file), {&file});
    } catch (const YAML::Exception& error) {
        throw ContentError({&file, error.mark.line + 1}, "{}", error.msg);
    }
}

Value Value::Scalar(std::string text, Where where)
{
    return {.kind = Kind::Scalar, .text = std::move(text), .where = where, .keyWhere = where};
}

Value Value::Number(double number, Where where)
{
    // Rounded, so that 3 * 0.1 reads "0.3" and cos(90) reads "0". Adding zero turns -0 into 0.
    constexpr double kPrecision = 1e6;
    return Scalar(fmt::format("{}", std::round(number * kPrecision) / kPrecision + 0.0), where);
}

Value Value::Empty(Kind kind, Where where)
{
    return {.kind = kind, .where = where, .keyWhere = where};
}

bool Value::IsTrue() const
{
    // The texts "", "false" and "0" are false, but "0.0" and "no" are true. A list or map is true
    // if it has entries, and an unset value is false.
    return IsScalar() ? !text.empty() && text != "false" && text != "0" : !items.empty();
}

const std::string& Value::Text() const
{
    if (!IsScalar())
        throw ContentError(where, "expected a plain value{}", key.empty() ? "" : " for '" + key + "'");
    return text;
}

double Value::ToNumber() const
{
    if (const auto number = ParseNumber(Text()))
        return *number;
    throw ContentError(where, "'{}' is not a number", text);
}

int Value::ToInt() const
{
    const double number = ToNumber();
    // The range is checked before the cast, which would be undefined for a number that does not
    // fit. "3.0" passes as 3, "3.5" does not.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw ContentError(where, "'{}' is not a whole number", text);
    return static_cast<int>(number);
}

bool Value::ToBool() const
{
    // Text() has to come first, as it rejects lists, maps and unset values. "1" and "yes" are
    // refused too.
    if (Text() != "true" && text != "false")
        throw ContentError(where, "'{}' is neither true nor false", text);
    return text == "true";
}

std::vector<double> Value::ToNumbers(std::initializer_list<size_t> allowedCounts) const
{
    std::vector<double> numbers;
    // A lone number counts as a list of one, and an unset value yields no numbers.
    for (const Value& entry : Entries())
        numbers.push_back(entry.ToNumber());
    if (std::ranges::count(allowedCounts, numbers.size()) == 0)
        throw ContentError(where, "'{}' takes {} numbers", key, fmt::join(allowedCounts, " or "));
    return numbers;
}

const std::vector<Value>& Value::Members() const
{
    // An unset value passes as a map without members, so a key with nothing after it is accepted.
    if (IsSet() && !IsMap())
        throw ContentError(where, "expected keys and values{}", key.empty() ? "" : " for '" + key + "'");
    return items;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const Value& member : Members())
        if (std::ranges::count(keys, member.key) == 0)
            throw ContentError(member.keyWhere, "unknown key '{}' (known: {})", member.key, fmt::join(keys, ", "));
}

std::span<const Value> Value::Entries() const
{
    if (IsList() || !IsSet())
        return items;
    // The span points at this value itself, so it must not outlive it. A map also counts as one
    // entry.
    return {this, 1};
}

const Value* Value::Find(std::string_view memberKey) const
{
    // Anything but a map gives null, so callers can ask for a member without checking the kind
    // first.
    if (IsMap())
        for (const Value& member : items)
            if (member.key == memberKey)
                return &member;
    return nullptr;
}

Value* Value::Find(std::string_view memberKey)
{
    // as_const selects the const overload; without it this function would call itself for ever.
    return const_cast<Value*>(std::as_const(*this).Find(memberKey));
}

Value& Value::Set(std::string memberKey, Value value)
{
    value.key = std::move(memberKey);
    // A replaced member keeps its position. The returned reference holds until `items` next grows
    // or shrinks.
    if (Value* member = Find(value.key))
        return *member = std::move(value);
    return items.emplace_back(std::move(value));
}

void Value::Remove(std::string_view memberKey)
{
    std::erase_if(items, [&](const Value& member) { return member.key == memberKey; });
}

std::optional<double> ParseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The entire text has to be a finite number: "", "12px" and "inf" give nothing.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    // Runs of separators count as one and no part is empty: "a, b" split at ", " gives "a" and
    // "b".
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;)
        start += parts.emplace_back(text.substr(start, text.find_first_of(separators, start) - start)).size();
    return parts;
}

bool MatchesPattern(std::string_view pattern, std::string_view text)
{
    // Without a `*` the names are compared exactly, so `?` and `[` are plain characters. With one,
    // fnmatch gives those their special meaning as well, and `*` also matches '/'.
    if (pattern.find('*') == pattern.npos)
        return pattern == text;
    return fnmatch(std::string(pattern).c_str(), std::string(text).c_str(), 0) == 0;
}

} // namespace lk::pack
