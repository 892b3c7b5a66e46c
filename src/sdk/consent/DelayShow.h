#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"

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
    void Update() override;

private:
    void SetShown(bool shown) const;
    double Now() const;

    // When the held-back objects show again; none once they show.
    std::optional<double> showAt;
};

}  // namespace bw
