/*
 * Runs the simulation in the frames that need it and turns its overlaps into trigger messages.
 * Step asks NeedsSimulation, which drops colliders that are gone and looks for changed poses or
 * moving bodies; Simulate then looks up the bodies, runs, records the poses and passes each
 * stage's overlaps to SetContacts. That compares them with the last set, so handlers hear only
 * what began or ended.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler.h"

namespace lk {
namespace {

using Message = void (TriggerHandler::*)(Ref<Collider2D>);

Ref<Rigidbody2D> BodyOf(const Collider2D& collider)
{
    const Ref<Rigidbody2D> body = collider.GetNode().GetComponentInParent<Rigidbody2D>();
    return body && body->IsEnabled() ? body : nullptr;
}

void Tell(Ref<Node> node, Message message, Ref<Collider2D> other)
{
    if (!node)
        return;
    // Each is checked just before its call, as an earlier handler may have destroyed it.
    for (const Ref<TriggerHandler>& handler : node->GetComponents<TriggerHandler>()) {
        if (handler)
            Guarded([&] { std::invoke(message, *handler, other); });
    }
}

void Tell(const Participant& participant, Message message, const Participant& other)
{
    const Ref<Node> own = participant.collider;
    const Ref<Node> body = participant.body;
    // A body on the collider's own node is skipped, or its handlers would hear of the same contact
    // twice.
    const bool bodyIsElsewhere = body != own;
    Tell(own, message, other.collider);
    if (bodyIsElsewhere)
        Tell(body, message, other.collider);
}

} // namespace

// By lifetime, which still tells destroyed colliders apart.
bool Physics::Contact::operator==(const Contact& other) const
{
    // Order counts: (A, B) is not the same contact as (B, A).
    return first.collider.GetLifetime() == other.first.collider.GetLifetime()
           && second.collider.GetLifetime() == other.second.collider.GetLifetime();
}

Physics& Physics::Instance()
{
    static Physics physics;
    return physics;
}

void Physics::Add(Ref<Collider2D> collider)
{
    Physics& physics = Instance();
    // A collider disabled and enabled again between two steps is still listed, and must not be
    // listed twice.
    if (std::ranges::count(physics.m_Participants, collider, &Participant::collider) == 0)
        physics.m_Participants.push_back({collider, {}});
    NoteChange();
}

void Physics::NoteChange()
{
    // With no versions left their number no longer matches the participants, which NeedsSimulation
    // takes as a change.
    Instance().m_PoseVersions.clear();
}

void Physics::Step()
{
    if (Instance().NeedsSimulation())
        Instance().Simulate();
}

bool Physics::NeedsSimulation()
{
    const auto isGone = [](const Participant& each) { return !each.collider || !each.collider->IsActiveAndEnabled(); };
    // The erasing must come first, as the loop below dereferences every collider.
    if (std::erase_if(m_Participants, isGone) > 0 || m_PoseVersions.size() != m_Participants.size())
        return true;
    for (std::size_t i = 0; i < m_Participants.size(); ++i) {
        const auto& [collider, body] = m_Participants[i];
        if (collider->GetNode().PoseVersion() != m_PoseVersions[i]
            || (body && (!body->IsEnabled() || body->IsMoving())))
            return true;
    }
    return false;
}

void Physics::Simulate()
{
    // Looked up anew for each run, since the answer depends on the node's ancestors and on whether
    // the body is enabled.
    for (Participant& participant : m_Participants)
        participant.body = BodyOf(*participant.collider);
    const auto stages = Simulation(m_Participants).Run(Clock::Delta());

    // Recorded after the run, so poses it set don't count as changes, and before the handlers, so
    // whatever they move does count in the next step.
    m_PoseVersions.clear();
    for (const Participant& participant : m_Participants)
        m_PoseVersions.push_back(participant.collider->GetNode().PoseVersion());

    // Handlers may add participants, but only at the end, so the indices hold.
    for (const auto& overlaps : stages) {
        std::vector<Contact> contacts;
        for (const auto& [first, second] : overlaps)
            contacts.push_back({m_Participants[first], m_Participants[second]});
        SetContacts(std::move(contacts));
    }
}

void Physics::SetContacts(std::vector<Contact> contacts)
{
    const auto report = [](const std::vector<Contact>& these, const std::vector<Contact>& except, Message message) {
        for (const Contact& contact : these) {
            if (std::ranges::count(except, contact) == 0) {
                Tell(contact.first, message, contact.second);
                Tell(contact.second, message, contact.first);
            }
        }
    };
    // Exits go out before enters. If the last set was AB and AC and the new one is AC and AD, AB
    // gets an exit, AD an enter, and AC nothing.
    report(m_Contacts, contacts, &TriggerHandler::OnTriggerExit2D);
    report(contacts, m_Contacts, &TriggerHandler::OnTriggerEnter2D);
    m_Contacts = std::move(contacts);
}

} // namespace lk
