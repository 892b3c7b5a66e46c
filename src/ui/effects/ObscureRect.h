#pragma once

#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/RectF.h"

namespace bw {

namespace engine {
class WorldCamera;
}

// Keeps the world camera's view clear of an opaque UI panel: while enabled the camera draws only beside
// the element (grown by margins) on the chosen sides; disabled, it gets its whole view back.
class ObscureRect final : public engine::Component {
public:
    enum Side : int { Bottom = 1, Top = 2, Left = 4, Right = 8 };
    struct Margins {
        float left = 0, right = 0, top = 0, bottom = 0;
        void Fields(engine::FieldVisitor& v) {
            v("Left", left);
            v("Right", right);
            v("Top", top);
            v("Bottom", bottom);
        }
    };

    Margins offset;
    int side = Bottom;
    // The camera's pixel rectangle (y down) when this was enabled.
    engine::RectF initialViewport;

    void Apply();
    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::WorldCamera* camera = nullptr;
    engine::RectF appliedFor;
};

}  // namespace bw
