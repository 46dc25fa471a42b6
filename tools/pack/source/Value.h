#pragma once

#include "pack/source/ContentError.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lk::pack {

// A piece of YAML that remembers where it was written, also after it has travelled through templates.
struct Value {
    enum class Kind { Unset, Scalar, List, Map };

    static Value Load(const std::filesystem::path& file);
    static Value Scalar(std::string text, Where where);
    static Value Number(double number, Where where);
    static Value Empty(Kind kind, Where where);

    bool IsSet() const { return kind != Kind::Unset; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsTrue() const;

    // These throw a ContentError if the value is something else.
    const std::string& Text() const;
    double ToNumber() const;
    int ToInt() const;
    bool ToBool() const;
    std::vector<double> ToNumbers(std::initializer_list<size_t> allowedCounts) const;
    const std::vector<Value>& Members() const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // The entries of a list. A single value counts as a list of one.
    std::span<const Value> Entries() const;

    const Value* Find(std::string_view memberKey) const;
    Value* Find(std::string_view memberKey);
    Value& Set(std::string memberKey, Value value);
    void Remove(std::string_view memberKey);

    Kind kind = Kind::Unset;
    std::string text;
    std::vector<Value> items;
    Where where;
    bool isArgument = false; // it was handed to a template as a parameter

    // Of a map's members
    std::string key;
    Where keyWhere;
};

std::optional<double> ParseNumber(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separators);

// `*` in the pattern stands for any run of characters.
bool MatchesPattern(std::string_view pattern, std::string_view text);

} // namespace lk::pack
