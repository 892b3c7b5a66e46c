#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

// Holds objects of a page back for a while: each time its object becomes active it hides them and shows
// them again after `Delay` seconds of real time, whatever the game's time scale.
class DelayShow : public engine::Component {
public:
    // The held-back objects, by their paths below this object.
    std::vector<std::string> delayShown;
    float Delay = 0;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDestroy() override { timer.Cancel(); }

private:
    void SetShown(bool shown) const;
    engine::Task<void> ShowLater(engine::CancellationToken token);

    engine::CancellationSource timer;
};

}  // namespace bw
