#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/render/Color.h"
#include "foundation/ReactiveValue.h"

namespace bw {

namespace engine {
class Graphic;
class UiElement;
class UiImage;
class UiText;
}  // namespace engine

class ModuleView;
class TogglePlus;
class TradeController;
class UiTogglePlus;

// One part of a room on the upgrade screen: a toggle whose colours, extra marks and level label follow the
// part's state (owned, upgradable now, at its last grade, selected, highlighted). The part's group style is
// the premium one for a VIP part, else the default one.
class ModuleToggle final : public engine::Component {
public:
    // Colours not above this alpha are left as they are.
    static constexpr float AlphaThreshold = 1.0f / 4096;

    struct ToggleStyle {
        engine::Color iconColor = engine::Color::Clear();
        engine::Color faceColor = engine::Color::Clear();
        engine::Color borderColor = engine::Color::Clear();
        std::vector<engine::Handle<engine::SceneObject>> actives;

        void Fields(engine::FieldVisitor& v);
    };
    struct LevelStyle {
        std::string format = "{0}";
        engine::Color textColor = engine::Color::Clear();
        engine::Color faceColor = engine::Color::Clear();

        void Fields(engine::FieldVisitor& v);
    };
    struct GroupModuleToggleStyle {
        ToggleStyle unowned, normal, normalUpgradable, selected, selectedUpgradable, highlighted;
        LevelStyle unavailable, unavailableFirst, unavailableFirstSelected, availableFirst, availableNext,
            maxUpgrade;

        void Fields(engine::FieldVisitor& v);
    };
    // Which of the group's level styles a state takes.
    enum class LevelKind {
        Unavailable,
        UnavailableFirst,
        UnavailableFirstSelected,
        AvailableFirst,
        AvailableNext,
        MaxUpgrade
    };

    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiElement> face;
    engine::Handle<engine::UiElement> border;
    engine::Handle<engine::UiText> levelLabel;
    engine::Handle<engine::UiElement> levelFace;
    engine::Handle<engine::SceneObject> vipMark;
    GroupModuleToggleStyle defaultGroupStyle;
    GroupModuleToggleStyle premiumGroupStyle;

    void Fields(engine::FieldVisitor& v) override;

    static LevelKind LevelKindOf(bool nextAvailable, bool upgradable, bool owned, bool on);

    // The part the toggle shows and the trade that tells whether its next grade can be paid (`tradeScope`:
    // the life of the scope that gave it); the toggle then listens and shows the part's state.
    void Init(ModuleView& view, TradeController* trade, engine::LifetimeRef tradeScope);
    ModuleView* GetModuleView() const { return moduleView.Get(); }
    TogglePlus* Toggle() const;
    ReactiveValue<bool>& IsHighlighted() { return isHighlighted; }
    const GroupModuleToggleStyle& CurrentGroupStyle() const;
    const std::string& LevelFormat() const { return levelFormat; }
    // The style the last restyle applied (the state's, without the highlight laid over it).
    const ToggleStyle* AppliedStyle() const { return applied; }
    LevelKind AppliedLevel() const { return appliedLevel; }

    // Re-applies the state and level styles.
    void ApplyStyles();
    // Whether the next grade fits the params it changes and its soft-money price can be paid now.
    bool IsUpgradable() const;

protected:
    void OnDestroy() override;

private:
    void ApplyStyle(const ToggleStyle& style);
    void ApplyLevelStyle(const LevelStyle& style);
    static void Paint(engine::UiElement* element, engine::Color color);

    engine::Handle<ModuleView> moduleView;
    TradeController* trade = nullptr;
    engine::LifetimeRef tradeLife;
    ReactiveValue<bool> isHighlighted{false};
    std::string levelFormat;
    const ToggleStyle* applied = nullptr;
    LevelKind appliedLevel = LevelKind::Unavailable;
    engine::Handle<UiTogglePlus> toggle;
    std::vector<engine::Subscription> subscriptions;
    engine::Lifetime life;
};

}  // namespace bw
