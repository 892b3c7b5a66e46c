/*
 * Builds a log text from the money's runtime class and amount; the null check comes first because
 * typeid on a null pointer would throw.
 */
#include "core/trade/IMoney.h"
#include "foundation/ClassName.h"
#include "foundation/ValueText.h"

namespace bw {

std::string MoneyText(const IMoney* money) {
    if (money == nullptr) return "null";
    return ShortClassName(typeid(*money)) + " " + ValueText(money->Amount());
}

}  // namespace bw
