#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/params/IParamsContainer.h"

namespace bw {
class IParam;
class ParamAccumulator;
class ParamId;
class ParamInfo;
class ParamsInfo;
}  // namespace bw

namespace bw::minigame {

// The params of a mini-game body or object, read from its record: effects reach the ones it has, and none
// is added from outside (that is refused). `owner` names the class in the refusals.
class RecordParams : public IParamsContainer {
public:
    explicit RecordParams(std::string owner);
    ~RecordParams() override;

    std::vector<IParam*> Params() const;

    const ParamsInfo& Info() const override;
    void AddParam(std::unique_ptr<IParam> param) override;
    bool TryAddParam(const ParamId* paramId, double initialValue) override;
    bool TryGetParam(const ParamId* paramId, IParam*& param) override;
    void AddEffect(const std::string& sourceId, const ParamEffect& effect) override;
    void RemoveEffect(const std::string& sourceId, const ParamEffect& effect) override;

protected:
    const ParamsInfo* Table() const { return paramsInfo; }
    void SetTable(const ParamsInfo* table) { paramsInfo = table; }
    // The record's value of a param the table configures.
    void SetRecordParam(const ParamId* paramId, const ParamInfo* configuration, double value);

private:
    std::string owner;
    const ParamsInfo* paramsInfo = nullptr;
    std::map<const ParamId*, std::unique_ptr<ParamAccumulator>> params;
};

}  // namespace bw::minigame
