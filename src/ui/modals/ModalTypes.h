#pragma once

namespace bw {

namespace engine {
class TypeRegistry;
}

// The kinds of the modal frame that content names: the screen component, the catalogue, the UI scope and
// its module entries, the back key's reaction, the quit screen, the markers and the clinic screens' classes.
class ModalTypes {
public:
    static void Register(engine::TypeRegistry& registry);
};

}  // namespace bw
