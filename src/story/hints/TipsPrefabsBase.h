#pragma once

#include "engine/scene/Component.h"

namespace lk {

// A hint display: it reads the answer that a lock drew and stored, and shows it with its own pictures.
class TipsPrefabsBase : public Component {
public:
    static void Describe(Class<TipsPrefabsBase>& c);

    // Initialises every display on and under the node, inactive ones included.
    static void InitAll(Ref<Node> root);

    // Once per copy, since some displays move and turn from where the template put things.
    virtual void Init();

protected:
    // Draws m_Key.
    virtual void TipsInit();

    // What the lock stored its answer under.
    std::string KeyName() const { return m_OperationName + m_KeyName; }

    // None beyond the key: that of a lock whose room has not been entered yet is too short.
    std::optional<int> KeyAt(std::size_t position) const;

    // The entry that a stored value names, or none when there is no such entry.
    template <class T>
    static const T* Entry(const std::vector<T>& table, std::optional<int> index)
    {
        return index && *index >= 0 && *index < std::ssize(table) ? &table[*index] : nullptr;
    }

    // Calls `draw(part, value)` for each of the parts that the key has a value for.
    template <class Part, class Draw>
    void ForEachPosition(const std::vector<Part>& parts, Draw draw) const
    {
        for (std::size_t i = 0; i < parts.size() && i < m_Key.size(); ++i)
            draw(parts[i], m_Key[i]);
    }

    std::string m_OperationName;
    std::string m_KeyName = "m_Key";
    std::vector<int> m_Key;
};

} // namespace lk
