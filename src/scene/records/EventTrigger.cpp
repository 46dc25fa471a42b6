/*
 * Registers the event as the record's single field and also as its shorthand.
 */
#include "scene/records/EventTrigger.h"

namespace lk {

void EventTrigger::Describe(Class<EventTrigger>& c)
{
    c.Field("m_CallBackEvent", &EventTrigger::m_CallBackEvent);
    c.Shorthand("m_CallBackEvent");
}

} // namespace lk
