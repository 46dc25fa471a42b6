#pragma once

#include "compliance/overlay/FlowPopup.h"

#include <optional>

namespace lk {

class Button;
class TextField;
struct ResponseData;

// Asks for a name and an identity number, and stays until the verification service has accepted them.
class Pop_Authentication : public FlowPopup<Pop_Authentication> {
public:
    static void Describe(Class<Pop_Authentication>& c);

    // Calls the close action at once for a player who is verified already.
    static void IfNeedOpen(Action closeAction, bool quickService);

    static bool CheckChinaIDCardNumberFormat(std::string_view number);
    static bool CheckAuthenticationIsLegal(std::string_view name, std::string_view number, std::string_view playerId,
                                           std::string& message);

private:
    struct Identity {
        std::string name;
        std::string idNumber;
    };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OfferTestIdentity(std::string_view button, const std::string& setting);

    void OnBtn_IDcheckClick();
    void OnResponse(const ResponseData& response);
    void QueryLater();
    void Accept(const Identity& identity, std::string_view playerId);
    void Refuse(const ResponseData& response) const;

    Ref<Button> Btn_IDcheck;
    Ref<TextField> Inpt_Name;
    Ref<TextField> Inpt_IDnumber;
    std::string name;
    std::string idNumber;
    int requestCount = 0;
    // What the service is checking. The inputs may change meanwhile.
    std::optional<Identity> m_Submitted;
};

} // namespace lk
