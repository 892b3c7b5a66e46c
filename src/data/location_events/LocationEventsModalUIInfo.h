#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/economy/OffersModalUIInfo.h"
#include "data/location_events/LocationEventId.h"
#include "data/params/ParamId.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"

namespace bw {

// How the location-event message screen presents one event: texts by localization key with their
// colours, the icon (by sprite name) on its background gradient, the screen's background, and what the
// closing line names: a param (shown as its inline sprite) or else a units group (its localized name).
class LocationEventModalUIInfo {
public:
    const LocationEventId* Id() const { return id; }
    const std::string& TitleKey() const { return titleKey; }
    const engine::Color& TitleColor() const { return titleColor; }
    const std::string& DescriptionKey() const { return descriptionKey; }
    const engine::Color& DescriptionColor() const { return descriptionColor; }
    const std::string& RemainderKey() const { return remainderKey; }
    const engine::Color& RemainderColor() const { return remainderColor; }
    const std::string& Icon() const { return icon; }
    GradientLook::Style GradientStyle() const { return gradientStyle; }
    const std::vector<GradientColorKey>& IconBackgroundGradient() const { return iconBackgroundGradient; }
    const glm::vec2& IconOffset() const { return iconOffset; }
    const engine::Color& BackGroundColor() const { return backGroundColor; }
    const bw::ParamId* ParamId() const { return paramId; }
    const bw::UnitsGroup* UnitsGroup() const { return unitsGroups; }
    const engine::Color& ParamColor() const { return paramColor; }

    // The closing line's argument: the param's lower-case name when a param is set, else the group's
    // localization id when a group is set, else the empty text.
    std::string GetRemainderArgument() const;

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("titleKey", titleKey);
        v("titleColor", titleColor);
        v("descriptionKey", descriptionKey);
        v("descriptionColor", descriptionColor);
        v("remainderKey", remainderKey);
        v("remainderColor", remainderColor);
        v("icon", icon);
        v("gradientStyle", gradientStyle);
        v("iconBackgroundGradient", iconBackgroundGradient);
        v("iconOffset", iconOffset);
        v("backGroundColor", backGroundColor);
        v("paramId", paramId);
        v("unitsGroups", unitsGroups);
        v("paramColor", paramColor);
    }

private:
    const LocationEventId* id = nullptr;
    std::string titleKey;
    engine::Color titleColor;
    std::string descriptionKey;
    engine::Color descriptionColor;
    std::string remainderKey;
    engine::Color remainderColor;
    std::string icon;
    GradientLook::Style gradientStyle = GradientLook::Style::Horizontal;
    std::vector<GradientColorKey> iconBackgroundGradient;
    glm::vec2 iconOffset{0, 0};
    engine::Color backGroundColor;
    const bw::ParamId* paramId = nullptr;
    const bw::UnitsGroup* unitsGroups = nullptr;
    engine::Color paramColor;
};

// The presentations of the location events on their message screen.
class LocationEventsModalUIInfo final : public engine::Asset {
public:
    const std::vector<LocationEventModalUIInfo>& UiInfos() const { return uiInfos; }

    // The first record of the event; false (and none) when the event has none.
    bool TryGetInfo(const LocationEventId* id, const LocationEventModalUIInfo*& info) const;
    // The first record whose event is named exactly `name` (letter case counts), as the queued event
    // carries it.
    bool TryGetInfo(const std::string& name, const LocationEventModalUIInfo*& info) const;

    void Fields(engine::FieldVisitor& v) override { v("uiInfos", uiInfos); }

private:
    std::vector<LocationEventModalUIInfo> uiInfos;
};

}  // namespace bw
