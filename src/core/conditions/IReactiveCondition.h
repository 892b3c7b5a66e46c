#pragma once

#include "foundation/IReadOnlyReactive.h"

namespace bw {

// A reactive boolean that re-evaluates when one of its operands changes.
class IReactiveCondition : public virtual IReadOnlyReactive<bool> {};

}  // namespace bw
