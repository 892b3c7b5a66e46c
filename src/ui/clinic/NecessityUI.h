#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/Gradient.h"
#include "foundation/IReadOnlyReactive.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
}  // namespace engine

class LocationId;
class NecessitiesInfo;
class NecessityInfo;
class ParamInfo;
class UiSlider;

// One need bar: it follows a param's value over the needs' range, with marks at the need's critical and
// fatal thresholds and a fill coloured by where the value lies between them. Made in a scope that gives
// it the param's record and the param as a read-only number, it sets itself up; `Init` does it directly.
class NecessityUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiSlider> bar;
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::UiElement> fill;
    engine::Handle<engine::UiElement> serifCritical;
    engine::Handle<engine::UiElement> serifFatal;
    engine::Gradient colors;

    void Init(const ParamInfo& paramInfo, const NecessitiesInfo& necessitiesInfo,
              const LocationId* locationId, IReadOnlyReactive<double>& reactiveValue);
    void SetScaleRange(float min, float max);
    void SetParamValue(double value);
    void SetFillColor(float value);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ListenBar();
    void PlaceMark(const engine::Handle<engine::UiElement>& mark, float position);

    IReadOnlyReactive<double>* reactiveValue = nullptr;
    engine::Subscription valueChanged;
    engine::Subscription barChanged;
    bool listening = false;
};

}  // namespace bw
