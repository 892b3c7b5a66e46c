#pragma once

#include <memory>
#include <string>

#include "data/params/IParam.h"
#include "data/params/ParamEffect.h"
#include "data/params/ParamId.h"
#include "data/params/ParamsInfo.h"

namespace bw {

// An owner of params: the location's root module, a unit. For accumulated params an effect is the source's
// addition or multiplier contribution, and withdrawing it removes whatever that source last contributed
// on that side. Effects on params the owner lacks are ignored; what an effect does to a simple param is
// the owner's own rule.
class IParamsContainer {
public:
    virtual ~IParamsContainer() = default;

    // The table the owner makes its params from.
    virtual const ParamsInfo& Info() const = 0;
    // Adds a ready param under its record's id.
    virtual void AddParam(std::unique_ptr<IParam> param) = 0;
    // Makes the param from its record; false when the owner has it already or cannot make it.
    virtual bool TryAddParam(const ParamId* id, double initialValue) = 0;
    // False (and none) when the owner has no param of that id.
    virtual bool TryGetParam(const ParamId* id, IParam*& param) = 0;
    virtual void AddEffect(const std::string& sourceId, const ParamEffect& effect) = 0;
    virtual void RemoveEffect(const std::string& sourceId, const ParamEffect& effect) = 0;
};

}  // namespace bw
