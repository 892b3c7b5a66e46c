#pragma once

namespace bw::engine {

class FieldVisitor;

// A class the type registry can create by name and whose stored members one `Fields` visit lists, for
// saving and loading in both directions.
class IReflected {
public:
    virtual ~IReflected() = default;
    // Lists every stored member with its stored name: v("Name", member).
    virtual void Fields(FieldVisitor& v) { (void)v; }
};

}  // namespace bw::engine
