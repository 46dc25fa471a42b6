/*
 * Wraps one JSON value of a packed prefab as a DataReader, so that fields can be read without
 * knowing the format. A reader owns nothing: it refers to its value, context and key, and makes
 * further readers for items and entries.
 */
#pragma once

#include "engine/scene/reflection/DataReader.h"

#include <nlohmann/json_fwd.hpp>

namespace lk {

class Bundle;

// Reads one value of a packed prefab into a copy that is being made.
class PackedReader final : public DataReader {
public:
    // Shared by the readers of one copy and held by reference, so it must outlive them. `nodes`
    // has to be complete before reading starts, since a link may point to a node that comes later.
    struct Context {
        const std::vector<Ref<Node>>& nodes;
        const nlohmann::json& links;
        Bundle& bundle;
    };

    PackedReader(const nlohmann::json& value, const Context& context, std::string_view key)
        : m_Value(value)
        , m_Context(context)
        , m_Key(key)
    {
    }

    bool IsNull() const override;
    bool IsList() const override;
    bool IsMap() const override;
    bool IsNumber() const override;
    bool ReadBool() const override;
    double ReadNumber() const override;
    std::string ReadText() const override;
    std::string ReadColorText() const override { return ReadText(); }
    void ForEachItem(const std::function<void(const DataReader&)>& visit) const override;
    void ForEachEntry(const std::function<void(std::string_view, const DataReader&)>& visit) const override;
    Ref<Node> ReadNode() const override;
    Ref<Component> ReadPickedComponent() const override;
    std::shared_ptr<void> ReadAsset(std::type_index type) const override;
    std::vector<Binding> ReadBindings(ArgumentKind offered) const override;
    // Ids are accepted here without a check.
    void CheckId(IdKind) const override {}
    [[noreturn]] void Fail(std::string_view problem) const override;

private:
    const nlohmann::json& Targets() const;
    Ref<Node> NodeOf(const nlohmann::json& target) const;
    Ref<Component> ComponentOf(const nlohmann::json& target) const;
    Binding Bind(const nlohmann::json& call) const;

    const nlohmann::json& m_Value;
    const Context& m_Context;
    // Views text that is owned elsewhere, such as a map key in the JSON or the class name.
    std::string_view m_Key;
};

// The argument of a call, as scene data gives it.
Argument ReadArgument(ArgumentKind kind, const DataReader& data);

} // namespace lk
