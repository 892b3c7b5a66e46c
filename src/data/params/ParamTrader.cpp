/*
 * Pays and earns amounts by changing the value of the param they name. Both directions go through
 * Resolve, which checks the amount, finds the param and starts watching it. Paying refuses
 * whatever would leave the range, while earning clamps into it.
 */
#include "data/params/ParamTrader.h"

#include <cmath>

#include "data/params/MoneyParam.h"
#include "engine/di/Container.h"

namespace bw {

void ParamTrader::Inject(engine::Container& container) {
    paramsContainer = &container.Resolve<IParamsContainer>();
}

const std::string& ParamTrader::Currency() const {
    return MoneyParam::CurrencyName;
}

IParam* ParamTrader::Resolve(const IMoney& money) {
    const auto* amount = dynamic_cast<const MoneyParam*>(&money);
    if (amount == nullptr || paramsContainer == nullptr) return nullptr;
    IParam* param = nullptr;
    if (!paramsContainer->TryGetParam(amount->Id(), param) || param == nullptr) return nullptr;
    // One subscription per param is enough; a second would raise onChanged twice for one change.
    if (!trackableParams.contains(param)) {
        // The listener captures this trader, and the subscription is kept in its map beside the
        // param's address.
        trackableParams.emplace(param, param->OnChanged().Subscribe(Listener<const double&>(
                                           [this](const double&) { onChanged.Raise(); })));
    }
    const ParamInfo* info = param->Info();
    // Callers read the record's range without a null check, so a param without a matching record
    // must not get past this line.
    return info && info->Id() == amount->Id() ? param : nullptr;
}

bool ParamTrader::CanPay(const IParam& param, double amount) const {
    return param.Info()->Range().Contains(param.Value() - amount);
}

bool ParamTrader::CanPay(const IMoney& price) {
    const IParam* param = Resolve(price);
    return param && CanPay(*param, price.Amount());
}

void ParamTrader::Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) {
    IParam* param = Resolve(price);
    const bool success = param && CanPay(*param, price.Amount());
    // The value is changed before the handler hears of the success, so a handler that reads the
    // param sees the reduced balance.
    if (success) param->SetValue(param->Value() - price.Amount());
    if (handler) handler->SetResult(success);
}

IParam* ParamTrader::AddClamped(const IMoney& earning) {
    // Clamping an undefined amount would give the range's upper bound: such an earning is not understood.
    if (std::isnan(earning.Amount())) return nullptr;
    IParam* param = Resolve(earning);
    // With a range of 0 to 100, a value of 90 and an earning of 25 end at 100.
    if (param) param->SetValue(param->Info()->Range().Clamp(param->Value() + earning.Amount()));
    return param;
}

void ParamTrader::Earn(const IMoney& earning) {
    AddClamped(earning);
}

void ParamTrader::Earn(const IMoney& earning, const std::string& source, const std::string& methodObtaining) {
    if (const IParam* param = AddClamped(earning)) {
        // The receipt takes the amount as offered, before clamping, and the value the param holds
        // afterwards.
        earnReceipt.Update(source, methodObtaining, earning.Amount(), param->Value());
    }
    onEarnReceiptCreated.Raise(earnReceipt);
}

}  // namespace bw
