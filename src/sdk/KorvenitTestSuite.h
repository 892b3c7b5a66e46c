#pragma once

#include <functional>
#include <string>

#include "foundation/SingletonBehaviour.h"

namespace bw {

// The SDK's older entry point of a test panel: it exists once for the run (found in the loaded scenes,
// else made on an object that survives scene loads), and its buttons go nowhere. The debug panel is
// KorvenitGameplayTestSuite.
class KorvenitTestSuite final : public SingletonBehaviour<KorvenitTestSuite> {
public:
    void AddButton(const std::string& title, std::function<void()> callback);
    void Clear();
};

}  // namespace bw
