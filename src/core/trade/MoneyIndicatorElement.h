#pragma once

#include <memory>

#include "core/trade/IMoney.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class MoneyIndicator;

// Puts a money indicator on the UI node of its object (a UiElement with a text): it shows the balance of
// `money`'s currency from the trade record, with the services of the scope that injects this object.
class MoneyIndicatorElement final : public engine::Component, public engine::IInjectable {
public:
    std::unique_ptr<IMoney> money;

    MoneyIndicator* Indicator() const { return indicator; }

    void Inject(engine::Container& container) override { scope = &container; }
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    engine::Container* scope = nullptr;
    MoneyIndicator* indicator = nullptr;
};

}  // namespace bw
