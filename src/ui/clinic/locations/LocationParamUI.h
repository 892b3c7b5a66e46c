#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/render/Color.h"

namespace bw {

namespace engine {
class Text;
}  // namespace engine

class IParam;
class LocationController;
class ParamId;
class StyleInfo;
class TimeInfo;

// A text of one location-wide param of the current location (its soft income, energy, water…), alone in
// the colour of its sign, or against its capacity as "|value|/capacity". The soft income is shown per
// income period. It follows the param and its capacity; without its text or its param it stays inert.
class LocationParamUI : public engine::Component, public engine::IInjectable {
public:
    const ParamId* paramId = nullptr;
    // A composite format: {0} the value (or the value against the capacity), {1} the colour as "#RRGGBB".
    std::string overrideLabelFormat;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    virtual void UpdateValue(double value);
    virtual void SetValue(double value);
    virtual void SetCapacityValue();

protected:
    void Start() override;
    void OnDestroy() override;

    void Show(const std::string& text);
    // The value in the param's format, not extended.
    static std::string FormatValue(const IParam& of, double value);
    // "value/capacity" text, with the param's icon or in the override format.
    void ShowCapacityText(const std::string& text);
    // "RRGGBB" of the colour.
    static std::string Hex(const engine::Color& color);

    const TimeInfo* timeInfo = nullptr;
    LocationController* location = nullptr;
    const StyleInfo* styleInfo = nullptr;
    engine::Text* label = nullptr;
    IParam* param = nullptr;
    IParam* capacity = nullptr;
    bool isSoft = false;

private:
    std::vector<engine::Subscription> subscriptions;
};

// A resource against its capacity, the capacity in the positive colour while it holds the value and in
// the negative colour once the value is above it (the colour tag is left open, as the text ends there).
class LocationResourceParamUI final : public LocationParamUI {
public:
    engine::Color positiveColor = engine::Color::White();
    engine::Color negativeColor = engine::Color{1, 0, 0, 1};

    void Fields(engine::FieldVisitor& v) override;
    void SetCapacityValue() override;
};

}  // namespace bw
