#pragma once

#include "framework/infos/ScriptableEnum.h"

namespace bw {

class ParamsContainerIds;

// A kind of param owner (the module tree of a location, the units), named where a param is saved.
class ParamsContainerId : public ScriptableEnum<ParamsContainerIds, ParamsContainerId>::Entry {};

}  // namespace bw

// Reading a stored member looks it up in the enumeration, so every user of the id needs it whole.
#include "data/params/ParamsContainerIds.h"  // IWYU pragma: export
