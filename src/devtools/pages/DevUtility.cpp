/*
 * Builds the list of pages by hand, so a new page does not appear in the menu until it is added
 * here.
 */
#include "devtools/pages/DevUtility.h"

#include "devtools/pages/DevBase_Main.h"
#include "devtools/pages/DevelopeButtonMap.h"
#include "devtools/pages/DevelopeChapter.h"
#include "devtools/pages/DevelopeTest.h"

namespace lk::Zentor::Develope::DevUtility {

std::list<std::unique_ptr<DevelopeButtonRegister>> CreateInherit()
{
    std::list<std::unique_ptr<DevelopeButtonRegister>> pages;
    pages.push_back(std::make_unique<DevBase_Main>());
    pages.push_back(std::make_unique<DevelopeChapter>());
    // This page and DevelopeTest both have index 5, so their order here decides which comes first.
    pages.push_back(std::make_unique<DevelopeButtonMap>());
    pages.push_back(std::make_unique<DevelopeTest>());
    return pages;
}

} // namespace lk::Zentor::Develope::DevUtility
