#pragma once

#include <string>

namespace bw {

// The price variants of the shop as remote configuration chooses them, by key (the monetisation layer's
// remote shop prices answer it).
class IShopPriceVariants {
public:
    virtual ~IShopPriceVariants() = default;
    // True with the variant of the first record whose key equals `key`; false with an empty text.
    virtual bool TryGetPriceVariant(const std::string& key, std::string& variant) const = 0;
};

}  // namespace bw
