/*
 * Registers the records that say what an operation needs before it can be done: a selected item,
 * earlier operations, or a stretch between two operations during which it is blocked. The two
 * checks only answer yes or no from the saved flags; the tips and fail calls stored beside them
 * are for the caller to use.
 */
#include "scene/records/Item.h"

#include "data/records/GameDataMgr.h"
#include "scene/GameBase.h"
#include "scene/OperationNames.h"

namespace lk::records {

void OperSelectItem::Describe(Class<OperSelectItem>& c)
{
    c.Field("m_ItemName", &OperSelectItem::m_ItemName, IdKind::Item);
    c.Field("m_IsUseDelete", &OperSelectItem::m_IsUseDelete);
    c.Field("m_NoSelectChatTips", &OperSelectItem::m_NoSelectChatTips);
    c.Field("m_FailedChatTips", &OperSelectItem::m_FailedChatTips);
    c.Shorthand("m_ItemName");
}

void SelectErrorTips::Describe(Class<SelectErrorTips>& c)
{
    c.Field("m_ItemName", &SelectErrorTips::m_ItemName, IdKind::Item);
    c.Field("m_ChatTips", &SelectErrorTips::m_ChatTips);
}

void LastCompleteItem::Describe(Class<LastCompleteItem>& c)
{
    c.Field("m_LastCompletesBase", &LastCompleteItem::m_LastCompletesBase);
    c.Field("m_LastCompletesName", &LastCompleteItem::m_LastCompletesName);
    c.Field("m_LastCompletesFailedChatTips", &LastCompleteItem::m_LastCompletesFailedChatTips);
    c.Field("m_LastCompletesFailCall", &LastCompleteItem::m_LastCompletesFailCall);
    c.Shorthand("m_LastCompletesName");
}

bool LastCompleteItem::IsMet() const
{
    // A referenced component wins, and the written name is then ignored even if it differs.
    const std::string& names = m_LastCompletesBase ? m_LastCompletesBase->m_OperationName : m_LastCompletesName;
    // An empty name counts as not done, so a record with neither a component nor a name is not
    // met.
    return AreAllDone(names, EmptyName::NotDone);
}

void TwoCompleteItem::Describe(Class<TwoCompleteItem>& c)
{
    c.Field("m_BeginCompletesName", &TwoCompleteItem::m_BeginCompletesName);
    c.Field("m_EndCompletesName", &TwoCompleteItem::m_EndCompletesName);
    c.Field("m_TwoCompletesFailedTopTextId", &TwoCompleteItem::m_TwoCompletesFailedTopTextId, IdKind::Text);
    c.Field("m_TwoCompletesFailedChatID", &TwoCompleteItem::m_TwoCompletesFailedChatID, IdKind::Paragraph);
    c.Field("m_TwoCompletesFailCall", &TwoCompleteItem::m_TwoCompletesFailCall);
}

bool TwoCompleteItem::Blocks() const
{
    // True only between the two operations. Before the first is done it is false, with the first
    // done and the second open it is true, and once both are done it is false again.
    return GameDataMgr::IsDo(m_BeginCompletesName) && !GameDataMgr::IsDo(m_EndCompletesName);
}

void Item::Describe(Class<Item>& c)
{
    c.Field("m_SelectItem", &Item::m_SelectItem);
    c.Field("m_ErrorTips", &Item::m_ErrorTips);
    c.Field("m_LastCompleteItem", &Item::m_LastCompleteItem);
    c.Field("m_TwoCompleteItem", &Item::m_TwoCompleteItem);
    // The shorthands chain: this one leads to m_SelectItem, whose own shorthand is m_ItemName.
    c.Shorthand("m_SelectItem");
}

} // namespace lk::records
