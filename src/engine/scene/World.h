#pragma once

#include "engine/scene/Component.h"

namespace lk {

// Owns every node and takes components through their life cycle. Only the engine's scene code uses it.
class World {
public:
    static World& Instance();

    Ref<Node> Adopt(std::unique_ptr<Node> node);
    std::vector<Ref<Node>>& Roots() { return m_Roots; }

    // After a node's own flag or its parent changed.
    void RefreshActivity(Node& node);
    // Wakes, enables or disables the component as its flags and its node's now demand.
    void Reconcile(Component& component);

    void DestroyLater(Ref<Object> nodeOrComponent) { m_Doomed.push_back(nodeOrComponent); }
    void DestroyNow(Node& node);
    void KeepAcrossScenes(Node& root) { root.m_KeptAcrossScenes = true; }
    bool IsKept(const Node& root) const { return root.m_KeptAcrossScenes; }

    void StartComponents();
    void Update();
    void LateUpdate();
    void NotifyPause(bool paused);
    void FinishFrame();

private:
    template <class Call>
    void ForEachRunning(Call call);
    void SpreadActivity(Node& node, std::vector<Ref<Component>>& affected);
    void Retire(const std::vector<Ref<Component>>& components);
    void DestroyNow(Component& component);
    void Bury(Node& node);

    std::vector<std::unique_ptr<Node>> m_Nodes;
    std::vector<Ref<Node>> m_Roots;
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<Component>> m_Running;
    std::vector<Ref<Object>> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
};

} // namespace lk
