/*
 * Both calls do nothing, so a callback passed in never runs.
 */
#include "sdk/KorvenitTestSuite.h"

namespace bw {

void KorvenitTestSuite::AddButton(const std::string&, std::function<void()>) {}

void KorvenitTestSuite::Clear() {}

}  // namespace bw
