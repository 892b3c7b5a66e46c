#pragma once

#include "engine/objects/Lifetime.h"
#include "foundation/Listener.h"

namespace bw {

namespace engine {
class SceneObject;
}

// An open screen: a copy of a screen template on the modal stack, drawn by its draw order, hidden once and
// then destroyed.
class IModal {
public:
    virtual ~IModal() = default;

    // The screen's root object; its other components are found on it.
    virtual engine::SceneObject& SceneObject() const = 0;
    // Higher draws on top.
    virtual int DrawOrder() const = 0;
    virtual void SetDrawOrder(int order) = 0;
    // Whether opening a screen of its kind may give this open one instead.
    virtual bool IsReusable() const = 0;
    // Called when the screen is destroyed, after a hide or with its scene.
    virtual void ListenHidden(Listener<> action) = 0;
    virtual void ForgetHidden(ListenerKey action) = 0;
    // Called when hiding starts.
    virtual void ListenWillHide(Listener<> action) = 0;
    virtual void ForgetWillHide(ListenerKey action) = 0;
    virtual void Hide() = 0;
    // Ends when the screen is destroyed.
    virtual engine::LifetimeRef Life() const = 0;
};

}  // namespace bw
