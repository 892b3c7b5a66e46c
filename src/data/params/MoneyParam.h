#pragma once

#include <memory>
#include <string>

#include "core/trade/IMoney.h"
#include "data/params/ParamId.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// An amount of the currency "Param": money held in the param its id names (the soft money of a location
// is such a param). The record, kept for formatting, is not saved.
class MoneyParam final : public IMoney {
public:
    static const std::string CurrencyName;  // "Param"

    MoneyParam() = default;
    MoneyParam(const ParamId* id, double amount) : id(id), amount(amount) {}
    MoneyParam(const ParamInfo& info, double amount) : id(info.Id()), amount(amount), info(&info) {}

    const std::string& Currency() const override { return CurrencyName; }
    const ParamId* Id() const { return id; }
    void SetId(const ParamId* value);
    double Amount() const override { return amount; }
    void SetAmount(double value) override { amount = value; }
    // Looks the record of the id up in the table (none when it lacks one).
    void Init(const ParamsInfo& paramsInfo);
    const ParamInfo* Info() const { return info; }

    // With a record its label of the amount (icon, a space, the formatted amount); without one the
    // amount in the "N" form, after "<style={id}> " when there is an id.
    std::string Formatted() const override;
    // The same id and amount, without record.
    std::unique_ptr<IMoney> Clone() const override { return std::make_unique<MoneyParam>(id, amount); }

    void Fields(engine::FieldVisitor& v) override;

private:
    const ParamId* id = nullptr;
    double amount = 0;
    const ParamInfo* info = nullptr;
};

}  // namespace bw
