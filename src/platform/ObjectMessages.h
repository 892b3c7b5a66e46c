#pragma once

#include <string>

namespace bw::engine {
class World;
}

namespace bw::platform {

// How a native library answers the game: a message (an operation and one text) to the scene object of a
// given name, taken by the components of that object that receive messages.
class IObjectMessageReceiver {
public:
    virtual ~IObjectMessageReceiver() = default;
    // False when the component has no such operation.
    virtual bool OnObjectMessage(const std::string& operation, const std::string& argument) = 0;
};

// Sends the message to every receiving component of the first object named `objectName` in the loaded
// scenes (active or not); false, with an error logged, when no such object or operation took it.
bool SendObjectMessage(engine::World& world, const std::string& objectName, const std::string& operation,
                       const std::string& argument);

}  // namespace bw::platform
