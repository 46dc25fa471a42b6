#include "compliance/verification/Pop_AlreadyRegister.h"

#include "compliance/AuthData.h"
#include "core/storage/UserData.h"
#include "engine/base/Utf8.h"
#include "engine/ui/graphics/Text.h"

namespace lk {

namespace {

constexpr std::size_t kShownOfName = 1;
constexpr std::size_t kShownOfNumber = 4;

std::string Masked(const std::optional<std::string>& text, std::size_t shown)
{
    std::u32string characters = Utf8::Decode(text.value_or(""));
    std::fill(characters.begin() + std::min(shown, characters.size()), characters.end(), U'*');
    return Utf8::Encode(characters);
}

} // namespace

void Pop_AlreadyRegister::Describe(Class<Pop_AlreadyRegister>& c)
{
    c.Field("cardID", &Pop_AlreadyRegister::cardID);
    c.Method("OnBtn_KnowClick", &Pop_AlreadyRegister::OnBtn_KnowClick);
    c.Method("OnBtn_Cancel", &Pop_AlreadyRegister::OnBtn_Cancel);
}

bool Pop_AlreadyRegister::HasIdentity()
{
    const std::shared_ptr<UserData> record = UserData::GetData();
    return !record->idName.value_or("").empty() && !record->idNumber.value_or("").empty();
}

Ref<Pop_AlreadyRegister> Pop_AlreadyRegister::Open(Action closeAction)
{
    return Create("Prefab/Pop_AlreadyRegister", std::move(closeAction));
}

void Pop_AlreadyRegister::Start()
{
    const std::shared_ptr<UserData> record = UserData::GetData(true);
    cardID->SetText(fmt::format("姓名:{} \n身份证:{}", Masked(record->idName, kShownOfName),
                                Masked(record->idNumber, kShownOfNumber)));
}

void Pop_AlreadyRegister::OnBtn_KnowClick()
{
    // The file that was read again may have been lost or damaged.
    if (!HasIdentity())
        return OnBtn_Cancel();
    AuthData::SaveAuthentication(*UserData::GetData()->idName, *UserData::GetData()->idNumber);
    Closed();
}

void Pop_AlreadyRegister::OnBtn_Cancel()
{
    // The next popup comes first, so that the overlay stays, and takes the close action over.
    Authentication_Flow::ShowAuthenticationPop(std::exchange(closeAction, {}), false);
    Closed();
}

} // namespace lk
