/*
 * Makes price texts in two independent ways: by tidying the store's own string, or by computing
 * dollars from a tier number.
 */
#include "monetisation/real_money/RealPriceText.h"

#include "engine/text/CompositeFormat.h"
#include "engine/text/Regex.h"

namespace bw {

std::string RealPriceText::FromStore(const std::string& storePrice) {
    static const engine::Regex Rouble(R"((?<!\p{L})(RUR|RUB|(руб|р)\.?)(?!\p{L}))");
    // The longer form stands first: with ".00" tried first, ".000" would leave a stray "0".
    static const engine::Regex EmptyHundredths(R"((\.000|\.00))");
    return EmptyHundredths.Replace(Rouble.Replace(storePrice, "₽"), "");
}

std::string RealPriceText::FromAppleTier(int tier) {
    using engine::CompositeFormat;
    // The brackets are tested in rising order and each relies on the ones before. Tier 50 gives
    // 49, "$49.99"; tier 51 gives 5 * 51 - 201 = 54, "$54.99"; tier 60 gives 9, which the pattern
    // completes to "$99.99".
    if (tier <= 0) return "Free";
    if (tier <= 50) return CompositeFormat::FormatInvariant("${0}.99", tier - 1);
    if (tier <= 59) return CompositeFormat::FormatInvariant("${0}.99", 5 * tier - 201);
    if (tier <= 62) return CompositeFormat::FormatInvariant("${0}9.99", tier - 51);
    if (tier == 63) return "$124.99";
    if (tier <= 68) return CompositeFormat::FormatInvariant("${0}9.99", tier - 52);
    if (tier == 69) return "$174.99";
    if (tier <= 76) return CompositeFormat::FormatInvariant("${0}9.99", tier - 53);
    if (tier <= 81) return CompositeFormat::FormatInvariant("${0}9.99", 5 * tier - 361);
    return CompositeFormat::FormatInvariant("${0}99.99", tier - 78);
}

}  // namespace bw
