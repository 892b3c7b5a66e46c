/*
 * Registers four sequence kinds for double, float and int32_t, so twelve types reach the registry,
 * each under a name joined from a prefix, a kind and an element word.
 */
#include "framework/sequences/SequenceTypes.h"

#include <cstdint>
#include <string>

#include "framework/math/ArithmeticProgression.h"
#include "framework/sequences/ListedSequence.h"
#include "framework/sequences/MultipliedSequence.h"
#include "framework/sequences/SingleValueSequence.h"

namespace bw {
namespace {

// "Doubles", "Floats" or "Ints" after the kind's prefix.
template <class T>
void RegisterKinds(engine::TypeRegistry& registry, const std::string& elements) {
    const std::string prefix = "Game.Utils.";
    // With "Doubles" this gives "Game.Utils.ArithmeticDoubles". Records store a sequence by such a
    // name, so changing a part of it cuts stored records off from their type.
    registry.Register<ArithmeticProgression<T>>(prefix + "Arithmetic" + elements);
    registry.Register<ListedSequence<T>>(prefix + "Listed" + elements);
    registry.Register<SingleValueSequence<T>>(prefix + "Single" + elements);
    registry.Register<MultipliedSequence<T>>(prefix + "Multiplied" + elements);
}

}  // namespace

void SequenceTypes::Register(engine::TypeRegistry& registry) {
    RegisterKinds<double>(registry, "Doubles");
    RegisterKinds<float>(registry, "Floats");
    RegisterKinds<int32_t>(registry, "Ints");
}

}  // namespace bw
