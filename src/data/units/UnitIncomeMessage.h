#pragma once

#include <string>

#include "data/messages/StyledMessage.h"
#include "data/units/UnitsGroup.h"

namespace bw {

// The money a unit paid on arrival or discharge, shown for the units of its group and of the groups below
// it. The units controller sets Amount on the shared record and sends it.
class UnitIncomeMessage : public StyledMessage {
public:
    const UnitsGroup* Group() const { return group; }
    double Amount() const { return amount; }
    void SetAmount(double value) { amount = value; }

    // "+13" for an amount of 12.6, "-13" for -12.6: no decimals, in the current culture.
    std::string TitleText() const override;
    std::string MessageText() const override;

    void Fields(engine::FieldVisitor& v) {
        v("group", group);
        StyledMessage::Fields(v);
    }

private:
    const UnitsGroup* group = nullptr;
    double amount = 0;
};

// The discharge pay of a unique patient: the message text is led by the bonus's name in square brackets.
class UnitBonusIncomeMessage final : public UnitIncomeMessage {
public:
    // "[" + Prefix() + "] " + Message().
    std::string MessageText() const override;
    // The localized prefix; empty for a blank key.
    std::string Prefix() const;
    // The localized message; empty for a blank key.
    std::string Message() const;

    void Fields(engine::FieldVisitor& v) {
        UnitIncomeMessage::Fields(v);
        v("prefixMessageId", prefixMessageId);
    }

private:
    std::string prefixMessageId;
};

}  // namespace bw
