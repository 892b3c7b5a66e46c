#pragma once

#include "foundation/Event.h"

namespace bw {

// A storable event of one to four arguments, for configuration assets and scene objects that hold an
// event of a signature of their own.
template <class... Args>
requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4) class ConcreteEvent : public Event<Args...> {
};

}  // namespace bw
