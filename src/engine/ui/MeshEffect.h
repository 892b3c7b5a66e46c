#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiMesh.h"

namespace bw::engine {

class Graphic;

// Changes the mesh of the graphic on its node after the graphic has built it (outlines, gradients,
// distortions). Effects run in the order they were added to the node.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh, const Graphic& graphic) = 0;
};

}  // namespace bw::engine
