#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

// Hides the restore controls of other platforms when its object starts: purchases are restored by
// themselves at every start, so it starts no restore.
class RestorePurchasesButton final : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> platformSpecificUI;

    void Fields(engine::FieldVisitor& v) override { v("platformSpecificUI", platformSpecificUI); }

protected:
    void Start() override;
};

}  // namespace bw
