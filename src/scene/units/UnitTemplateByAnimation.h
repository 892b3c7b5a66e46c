#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "scene/interaction/TemplateByAnimation.h"

namespace bw {

// A unit's props: those of its action's clips, and those of the clip of the item in its hand, shown while
// the unit animator plays that clip. Item props know no exclusive ranking.
class UnitTemplateByAnimation final : public TemplateByAnimation {
public:
    void SetItemTemplates(const std::shared_ptr<engine::AnimationClip>& clip);

protected:
    void Awake() override;

private:
    std::vector<TemplateInfo*> itemTemplates;
    engine::Subscription itemChanged;
};

}  // namespace bw
