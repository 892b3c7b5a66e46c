#pragma once

#include "engine/graph/VariableTable.h"
#include "engine/objects/Component.h"

namespace bw::engine {

// The object-scope variables of a scene object: shared by every graph on the object, and there before any
// of them runs (C++ components beside it may set them first).
class GraphVariables final : public Component {
public:
    VariableTable& Variables() { return variables; }
    const VariableTable& Variables() const { return variables; }

private:
    VariableTable variables;
};

}  // namespace bw::engine
