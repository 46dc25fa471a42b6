/*
 * Gives the scene its say over the bounds of the pages, and counts the pop as initialised once the
 * base has taken the item names.
 */
#include "chapters/early/farend/M2PBNotebookPop.h"

namespace lk {

void M2PBNotebookPop::Describe(Class<M2PBNotebookPop>& c)
{
    c.Field("m_Max", &M2PBNotebookPop::m_Max);
    c.Field("m_Min", &M2PBNotebookPop::m_Min);
    c.Field("m_Radius", &M2PBNotebookPop::m_Radius);
}

void M2PBNotebookPop::Init(std::span<const std::string> itemNames)
{
    BagPopBase::Init(itemNames);
    m_Init = true;
}

} // namespace lk
