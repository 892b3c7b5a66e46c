/*
 * Keeps an amount of money tied to a param id, formatting it through the param's record when one
 * is known and otherwise from the id's name or the bare number.
 */
#include "data/params/MoneyParam.h"

#include "engine/text/CompositeFormat.h"

namespace bw {

const std::string MoneyParam::CurrencyName = "Param";

void MoneyParam::SetId(const ParamId* value) {
    id = value;
    // A record of another param would format the wrong one.
    if (info && info->Id() != id) info = nullptr;
}

void MoneyParam::Init(const ParamsInfo& paramsInfo) {
    paramsInfo.TryGet(id, info);
}

std::string MoneyParam::Formatted() const {
    if (info) return info->FormatLabel(info->FormatValue(amount, false));
    if (!id) return engine::CompositeFormat::Format("{0:N}", amount);
    return engine::CompositeFormat::Format("<style={0}> {1:N}", id->Name(), amount);
}

void MoneyParam::Fields(engine::FieldVisitor& v) {
    v("id", id);
    v("amount", amount);
    // The id has just been read, so a record held from before loading stays only if it belongs to
    // that id.
    if (v.IsLoading() && (!id || (info && info->Id() != id))) info = nullptr;
}

}  // namespace bw
