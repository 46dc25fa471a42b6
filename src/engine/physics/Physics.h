#pragma once

#include "engine/physics/Simulation.h"

namespace lk {

// Keeps track of the enabled colliders, moves their bodies once a frame and reports trigger contacts.
// A frame in which none of them moves costs next to nothing.
class Physics {
public:
    // A collider calls this when it is enabled; it drops out by itself.
    static void Add(Ref<Collider2D> collider);
    // Something other than a pose has changed.
    static void NoteChange();
    static void Step();

private:
    struct Contact {
        Participant first;
        Participant second;

        bool operator==(const Contact& other) const;
    };

    static Physics& Instance();

    bool NeedsSimulation();
    void Simulate();
    void SetContacts(std::vector<Contact> contacts);

    std::vector<Participant> m_Participants;
    // Each participant's pose after the last simulation.
    std::vector<std::uint32_t> m_PoseVersions;
    std::vector<Contact> m_Contacts;
};

} // namespace lk
