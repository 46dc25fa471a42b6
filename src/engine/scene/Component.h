#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/reflection/Reflection.h"

namespace lk {

// A behaviour on a node. Its constructor only sets defaults: the node, the other components and the
// fields from scene data are there from Awake on. A component that never woke can still be called.
class Component : public Object {
public:
    static void Describe(Class<Component>& c);

    // Valid for as long as the component is, that is until the end of the frame that destroys it.
    Node& GetNode() const { return *m_Node; }
    const std::string& Name() const { return m_Node->Name(); }
    void SetActive(bool active) { m_Node->SetActive(active); }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Enabled && m_Node->IsActiveInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const
    {
        return m_Node->GetComponent<T>();
    }

    // Runs the routine to its first wait. It ends when the node is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Takes this component off its node at the end of the frame.
    void DestroyComponent();

protected:
    // Once, when the node first becomes active, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first Update.
    virtual void Start() {}
    // Each frame while active and enabled. Clock::Delta gives the frame's game time.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that woke. Refs to it and to its relatives are still good.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class World;

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Listed = false;
    bool m_Dying = false;
};

} // namespace lk
