#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/UiRoot.h"

namespace bw::engine {

// Drives the UI as a player would, without a window: finds nodes and components by type and name,
// taps and drags through the scripted input (so hit testing, canvas groups and event routing all take
// part), and reads texts.
class UiDriver {
public:
    UiDriver(UiRoot& root, Input& input, ScriptedInputSource& script);

    template <class T>
    T* Find(const std::string& name) const {
        std::vector<T*> found;
        Collect<T>(name, found);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Collect<T>({}, found);
        return found;
    }

    // Taps the middle of the named node; false when there is no such active node.
    bool Click(const std::string& name);
    void Tap(glm::vec2 screenPoint);
    // Drags the named node's middle by a distance in screen pixels.
    bool Drag(const std::string& name, glm::vec2 screenDelta, int steps = 8);
    // Types text (UTF-8) and then presses each key, as the system's text input delivers them.
    void Type(const std::string& typed);
    void PressKey(Key key);
    // The plain text of the named node's text; empty when there is none.
    std::string ReadText(const std::string& name) const;
    // Where a node's middle is on the screen, in pixels (y down).
    glm::vec2 ScreenCenter(const UiNode& node) const;
    // Runs frames until the script is used up.
    void Pump();

private:
    template <class T>
    void Collect(const std::string& name, std::vector<T*>& found) const {
        for (const auto& r : root.Roots()) CollectIn<T>(*r, name, found);
    }
    template <class T>
    static void CollectIn(UiNode& node, const std::string& name, std::vector<T*>& found) {
        if (name.empty() || node.Name() == name) {
            for (const auto& c : node.Components()) {
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
            }
        }
        for (const auto& child : node.Children()) CollectIn<T>(*child, name, found);
    }
    UiNode* ActiveNode(const std::string& name) const;

    UiRoot& root;
    Input& input;
    ScriptedInputSource& script;
};

}  // namespace bw::engine
