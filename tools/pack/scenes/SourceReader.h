#pragma once

#include "engine/scene/reflection/DataReader.h"
#include "pack/Asset.h"
#include "pack/Content.h"
#include "pack/scenes/References.h"

namespace lk::pack {

struct Call;

// Feeds a value of a scene's source to the code that will read it in the game. That shows what the value has to be,
// so it is checked here, and written down with its names resolved.
class SourceReader final : public DataReader {
public:
    struct Context {
        const Content& content;
        std::function<const Asset&(AssetKind, const Definition&)> need;
        std::function<void(const std::exception&)> report;
        std::vector<Ref<Node>> nodes; // a sleeping copy of the scene
        nlohmann::json links = nlohmann::json::array();
        SceneNode* holder = nullptr;
        bool hasExpandedPattern = false; // and so made a list of what was read as one value: read it again
    };

    SourceReader(Value& value, nlohmann::json& packed, Context& context);

    bool IsNull() const override { return !m_Value.IsSet(); }
    bool IsList() const override { return m_Value.IsList(); }
    bool IsMap() const override { return m_Value.IsMap(); }
    bool IsNumber() const override { return ParseNumber(m_Value.text).has_value(); }
    bool ReadBool() const override { return m_Value.ToBool(); }
    double ReadNumber() const override { return m_Value.ToNumber(); }
    std::string ReadText() const override { return IsNull() ? "" : m_Value.Text(); }
    std::string ReadColorText() const override;
    void ForEachItem(const std::function<void(const DataReader&)>& visit) const override;
    void ForEachEntry(const std::function<void(std::string_view, const DataReader&)>& visit) const override;
    Ref<Node> ReadNode() const override;
    Ref<Component> ReadPickedComponent() const override;
    std::shared_ptr<void> ReadAsset(std::type_index type) const override;
    std::vector<Binding> ReadBindings(ArgumentKind offered) const override;
    void CheckId(IdKind kind) const override;
    [[noreturn]] void Fail(std::string_view problem) const override;

private:
    void Link(nlohmann::json targets) const;
    void BecomeList(std::vector<Value> entries) const;
    const Definition& FindAsset(AssetKind kind) const;
    nlohmann::json PackCall(Target target, const Call& call, ArgumentKind offered) const;

    Value& m_Value;
    nlohmann::json& m_Packed;
    Context& m_Context;
    mutable Target m_Target;
};

} // namespace lk::pack
