#pragma once

#include "engine/base/Ref.h"

namespace lk {

class Collider2D;

// For a component beside a collider, or beside the body that the collider belongs to. Two colliders are in contact
// while they overlap, at least one is a trigger, and at least one belongs to a body. Every enter has its exit, also
// when a collider is switched off or destroyed; `other` may then be none.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;

    virtual void OnTriggerEnter2D(Ref<Collider2D> other) = 0;
    virtual void OnTriggerExit2D(Ref<Collider2D> /*other*/) {}
};

} // namespace lk
