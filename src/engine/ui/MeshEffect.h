#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiMesh.h"

namespace bw::engine {

class Graphic;

// Changes the mesh of the graphic on its node after the graphic has built it (outlines, gradients,
// distortions). Effects run in the order they were added to the node.
//
// The graphic keeps the mesh its effects changed until something it is built from changes. An effect reads
// only its own fields, the graphic and the node's rectangle; a change of its fields reaches the graphics
// through SetMeshDirty (from a setter) or MeshFieldsChanged (for fields set directly, which the effect
// compares itself).
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(UiMesh& mesh, const Graphic& graphic) = 0;

    // Whether the meshes of the node's graphics must be built again since this was last asked. Asked once
    // a frame by the UI root, before it draws the node.
    bool TakeMeshChange() {
        const bool fields = MeshFieldsChanged();
        const bool changed = meshDirty || fields;
        meshDirty = false;
        return changed;
    }

protected:
    void SetMeshDirty() { meshDirty = true; }
    // Whether a field set directly changed since the last time this was asked.
    virtual bool MeshFieldsChanged() { return false; }

private:
    bool meshDirty = false;
};

}  // namespace bw::engine
