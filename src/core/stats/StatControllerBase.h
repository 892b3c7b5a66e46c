#pragma once

#include <memory>
#include <string>

#include "core/stats/IStatController.h"
#include "core/stats/StatExtensions.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// What the running-maximum and running-sum controllers share: the statistic they write, handed over by
// the stats controller, after which Init starts listening to what they measure.
class StatControllerBase : public IWritableStatController {
public:
    std::string Id() const override { return StatExtensions::GenerateDefaultId(typeid(*this)); }
    std::shared_ptr<IReadOnlyReactive<double>> Current() const override { return current; }
    void SetCurrent(std::shared_ptr<ReactiveValue<double>> value) override {
        current = std::move(value);
        Init();
    }

protected:
    virtual void Init() = 0;
    const std::shared_ptr<ReactiveValue<double>>& Writable() const { return current; }

private:
    std::shared_ptr<ReactiveValue<double>> current;
};

}  // namespace bw
