#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The kinds of the tutorial that content names: the lessons and their list, the speech, tap-area and
// cutscene screens and the pointer finger.
class TutorialTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
