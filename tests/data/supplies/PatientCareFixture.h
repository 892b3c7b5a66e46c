#pragma once

#include <gtest/gtest.h>

#include "data/supplies/CartIds.h"
#include "data/supplies/ItemIds.h"

namespace bw::test {

// Item kinds and carts of the module fixture by name.
inline const ItemId* ItemNamed(const char* name) {
    const ItemId* id = nullptr;
    EXPECT_TRUE(ItemIds::TryGet(name, id)) << name;
    return id;
}
inline const CartId* CartNamed(const char* name) {
    const CartId* id = nullptr;
    EXPECT_TRUE(CartIds::TryGet(name, id)) << name;
    return id;
}

}  // namespace bw::test
