#pragma once

#include <memory>

#include "data/units/UnitIncomeMessage.h"

namespace bw {

// The mark of a unique patient: its discharge pays `Multiply` times as much and shows the bonus message.
struct DischargedPatientInfo {
    std::shared_ptr<UnitBonusIncomeMessage> Message;
    float Multiply = 1;
};

}  // namespace bw
