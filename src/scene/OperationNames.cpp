/*
 * Answers whether all the operations named in a list are done, according to the chapter record.
 */
#include "scene/OperationNames.h"

#include "core/extensions/TextExtensions.h"
#include "data/records/GameDataMgr.h"

namespace lk {

bool AreAllDone(std::string_view names, EmptyName empty)
{
    // In "A," the entry after the comma is empty, so NotDone fails the list even when A is done.
    return names.empty() || std::ranges::all_of(Split(names, ','), [empty](const std::string& name) {
               return name.empty() ? empty == EmptyName::Done : GameDataMgr::IsDo(name);
           });
}

} // namespace lk
