#include "compliance/minors/Pop_NonageTip.h"

#include "compliance/AuthData.h"
#include "compliance/minors/HolidayCalendar.h"
#include "compliance/minors/NonageChecker.h"
#include "compliance/verification/IdentityNumber.h"
#include "core/Tools.h"
#include "core/time/DateTime.h"

namespace lk {

namespace {

constexpr int kAdultAge = 18;
constexpr int kPlayHour = 20;

void LetIn(const Action& closeAction)
{
    Authentication_Flow::DestroyRootIfEmpty();
    closeAction();
}

} // namespace

void Pop_NonageTip::Describe(Class<Pop_NonageTip>& c)
{
    c.Method("Btn_Know", &Pop_NonageTip::Btn_Know);
}

int Pop_NonageTip::CalculateAge(std::string_view idNumber)
{
    using namespace std::chrono;
    const auto birth = IdentityNumber::BirthDate(idNumber);
    if (!birth)
        return 0;
    const Clock::WallTime now = Clock::Wall();
    const year_month_day today = floor<days>(now + Clock::ZoneOffset(now));
    const bool isBirthdayToCome = today.month() / today.day() < birth->month() / birth->day();
    return (today.year() - birth->year()).count() - (isBirthdayToCome ? 1 : 0);
}

bool Pop_NonageTip::IsMinor(std::string_view idNumber)
{
    return CalculateAge(idNumber) < kAdultAge;
}

void Pop_NonageTip::IfNeedOpen(Action closeAction)
{
    NonageChecker::Create();
    if (instance)
        return;
    if (Authentication_Flow::isNonage())
        IsNotNonageTimeOpen(std::move(closeAction));
    else
        LetIn(closeAction);
}

void Pop_NonageTip::IsNotNonageTimeOpen(Action closeAction)
{
    const std::int64_t now = Tools::GetServerTime();
    const std::optional<DateTime> local = DateTimeExtension::ToDateTime(now, true);
    if (!local || local->Hour() != kPlayHour)
        return Open(std::move(closeAction));

    // The game waits behind the overlay for as long as the calendar takes.
    Authentication_Flow::RootTransform();
    HolidayCalendar::Get(now, Unowned([=](const std::optional<HolidayAndNotRestDay>& calendar) {
                             calendar && calendar->IsPlayDay(*local) ? LetIn(closeAction) : Open(closeAction);
                         }));
}

void Pop_NonageTip::Open(Action closeAction)
{
    // A resume can start a second check while the first waits for the calendar.
    if (!instance)
        Create("Prefab/Pop_NonageTip", std::move(closeAction));
}

void Pop_NonageTip::Btn_Know()
{
    Closed();
    Tools::ExitGame();
}

} // namespace lk
