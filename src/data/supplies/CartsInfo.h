#pragma once

#include <vector>

#include "data/supplies/CartInfo.h"
#include "engine/assets/Asset.h"

namespace bw {

// The supply carts of every location.
class CartsInfo final : public engine::Asset {
public:
    CartsInfo() = default;
    explicit CartsInfo(std::vector<CartInfo> carts) : carts(std::move(carts)) {}

    // The location's carts in list order.
    std::vector<const CartInfo*> Get(const LocationId* location) const;
    // The first cart of the location with that id; false (and none) without one.
    bool TryGet(const LocationId* location, const CartId* cart, const CartInfo*& info) const;

    void Fields(engine::FieldVisitor& v) override { v("carts", carts); }

private:
    std::vector<CartInfo> carts;
};

}  // namespace bw
