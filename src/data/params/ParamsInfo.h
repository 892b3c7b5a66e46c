#pragma once

#include <unordered_map>
#include <vector>

#include "data/params/ParamId.h"
#include "data/params/ParamInfo.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// The table of every param record, one asset that all params owners share as their Info. Enabling it
// files the records by id and builds each record's backlinks.
class ParamsInfo : public engine::Asset {
public:
    ParamsInfo() = default;
    // A table of these records, built at once (for code that makes its table itself).
    explicit ParamsInfo(std::vector<ParamInfo> records);
    // The lookup points into the records.
    ParamsInfo(const ParamsInfo&) = delete;
    ParamsInfo& operator=(const ParamsInfo&) = delete;

    const std::vector<ParamInfo>& Params() const { return params; }
    // False (and none) for no id or a param without record.
    bool TryGet(const ParamId* id, const ParamInfo*& info) const;

    void Fields(engine::FieldVisitor& v) override { v("params", params); }

protected:
    // The first record of an id wins; a later one is skipped with the warning "{0} {1} is duplicated".
    void OnEnable() override;

private:
    std::vector<ParamInfo> params;
    // Points into `params`, which does not change once the table is built.
    std::unordered_map<const ParamId*, ParamInfo*> namedParams;
};

}  // namespace bw
