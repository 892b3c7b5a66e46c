/*
 * Shows a free price as a localized text in a style tag named after its currency, and answers an
 * attempt to set an amount with a logged warning only.
 */
#include "core/trade/MoneyFree.h"

#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"

namespace bw {

const std::string MoneyFree::CurrencyName = "Free";

void MoneyFree::SetAmount(double value) {
    engine::Log::Warning(engine::CompositeFormat::FormatInvariant("Trying to set value {0} to {1}", value,
                                                                  std::string("MoneyFree")));
}

std::string MoneyFree::Formatted() const {
    return "<style=" + CurrencyName + ">" + Localizator::Get("MoneyFree") + "</style>";
}

}  // namespace bw
