#pragma once

#include <string>

#include "data/modules/StyleInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/objects/Component.h"
#include "ui/widgets/WidgetParts.h"

namespace bw {

// The notification badge that the game's badges derive from: it counts what the player has missed, pops
// in while something new is missed and shrinks away once seen. A growing count makes it new again. The
// body scales, the icon fades and turns (upright when shown, a quarter turn when hidden); the state lives
// in memory only.
class Badge : public engine::Component {
public:
    static constexpr float HiddenTurn = 90;

    // The object that scales, below this one (empty: this one).
    std::string body;
    // The object whose graphic fades and that turns (empty: this one).
    std::string icon;
    engine::AssetRef<StyleInfo> styleInfo;

    // Marks what it counts as seen and hides it.
    void Obsolete();

    bool IsNew() const { return isNew; }
    int MissCount() const { return missCount; }
    // The state it shows or moves to.
    bool IsShown() const { return shown; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    // A derived badge runs this first.
    void Start() override;
    void SetMissed(bool anyMissed) { SetMissed(anyMissed ? 1 : 0); }
    void SetMissed(int count);

private:
    // Animates to the state; sets it at once in a world without tweens.
    void UpdateState(bool show);

    bool isNew = false;
    int missCount = 0;
    bool shown = false;
    TweenSet bodyTweens;
    TweenSet iconTweens;
    TweenSet turnTweens;
};

}  // namespace bw
