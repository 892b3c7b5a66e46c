#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"
#include "engine/render/ColorField.h"

namespace bw {

// The styles of the UI kit's colour-gradient effect, as the looks of screens name them.
struct GradientLook {
    enum class Style : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Diagonal = 2,
        Codiagonal = 3,
        Radial = 4,
        XYRadius2RGB = 5
    };
};

// One colour of a colour gradient at its place (0 to 1) along it.
struct GradientColorKey {
    engine::Color color;
    float time = 0;

    void Fields(engine::FieldVisitor& v) {
        v("color", color);
        v("time", time);
    }
};

// The look of one offer modal: texts by localization key with their colours, icon (by name), the
// gradient behind the icon and the colours of the bonus icons.
class OfferModalUIInfo {
public:
    const std::string& Id() const { return id; }
    const std::string& AnalyticalKey() const { return analyticalKey; }
    const std::string& TitleKey() const { return titleKey; }
    const engine::Color& TitleColor() const { return titleColor; }
    const std::string& NameKey() const { return nameKey; }
    const engine::Color& NameColor() const { return nameColor; }
    const std::string& RemainderKey() const { return remainderKey; }
    const engine::Color& RemainderColor() const { return remainderColor; }
    const std::string& Icon() const { return icon; }
    GradientLook::Style GradientStyle() const { return gradientStyle; }
    const std::vector<GradientColorKey>& IconBackgroundGradient() const { return iconBackgroundGradient; }
    const std::vector<engine::Color>& BonusesIconColor() const { return bonusesIconColor; }

    void Fields(engine::FieldVisitor& v) {
        v("id", id);
        v("analyticalKey", analyticalKey);
        v("titleKey", titleKey);
        v("titleColor", titleColor);
        v("nameKey", nameKey);
        v("nameColor", nameColor);
        v("remainderKey", remainderKey);
        v("remainderColor", remainderColor);
        v("icon", icon);
        v("gradientStyle", gradientStyle);
        v("iconBackgroundGradient", iconBackgroundGradient);
        v("bonusesIconColor", bonusesIconColor);
    }

private:
    std::string id;
    std::string analyticalKey;
    std::string titleKey;
    engine::Color titleColor;
    std::string nameKey;
    engine::Color nameColor;
    std::string remainderKey;
    engine::Color remainderColor;
    std::string icon;
    GradientLook::Style gradientStyle = GradientLook::Style::Horizontal;
    std::vector<GradientColorKey> iconBackgroundGradient;
    std::vector<engine::Color> bonusesIconColor;
};

// The looks of the offer modals.
class OffersModalUIInfo final : public engine::Asset {
public:
    // The first look of exactly that id; none when there is none.
    const OfferModalUIInfo* TryGetInfo(const std::string& id) const {
        for (const auto& info : uInfos)
            if (info.Id() == id) return &info;
        return nullptr;
    }

    void Fields(engine::FieldVisitor& v) override { v("uInfos", uInfos); }

private:
    std::vector<OfferModalUIInfo> uInfos;
};

}  // namespace bw
