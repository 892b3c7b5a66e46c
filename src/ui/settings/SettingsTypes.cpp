/*
 * Registers the settings screen, the language screen and its button under their content names.
 * Each is declared with engine::Component as base, and the three registrations do not refer to
 * each other.
 */
#include "ui/settings/SettingsTypes.h"

#include "ui/settings/LanguageButton.h"
#include "ui/settings/LanguagePanel.h"
#include "ui/settings/SettingsModal.h"

namespace bw::SettingsTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<SettingsModal>("Game.UI.Settings.SettingsModal").Base<engine::Component>();
    registry.Register<LanguagePanel>("Game.UI.Settings.LanguagePanel").Base<engine::Component>();
    registry.Register<LanguageButton>("Game.UI.Settings.LanguageButton").Base<engine::Component>();
}

}  // namespace bw::SettingsTypes
