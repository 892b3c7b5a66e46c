/*
 * Queues taps, drags, text and keys in the scripted source, then runs input and UI frames until
 * the script is empty, so an action's events have been routed when the call returns. Each action
 * first updates the root with zero time, which lets the name search, activity check and rect read
 * the current tree.
 */
#include "engine/ui/UiDriver.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace bw::engine {

UiDriver::UiDriver(UiRoot& root, Input& input, ScriptedInputSource& script)
    : root(root), input(input), script(script) {}

UiNode* UiDriver::ActiveNode(const std::string& name) const {
    UiNode* node = root.Find(name);
    if (!node || !node->IsActiveInHierarchy()) {
        Log::Error("No active node named " + name, "UiDriver");
        return nullptr;
    }
    return node;
}

// Scales canvas units to pixels and flips y: at scale 2 on a screen 720 high, a centre of (100,
// 50) becomes (200, 620).
glm::vec2 UiDriver::ScreenCenter(const UiNode& node) const {
    const float scale = root.ScaleOf(node);
    const glm::vec2 c = node.WorldRect().Center() * scale;
    return {c.x, static_cast<float>(root.Screen().Size().y) - c.y};
}

// The loop ends only when the script is drained, so the input must read from this same script.
void UiDriver::Pump() {
    root.Update(0);
    while (!script.IsEmpty()) {
        input.Update();
        root.Update(0);
    }
}

void UiDriver::Tap(glm::vec2 screenPoint) {
    root.Update(0);
    script.Tap(screenPoint);
    Pump();
}

bool UiDriver::Click(const std::string& name) {
    root.Update(0);
    UiNode* node = ActiveNode(name);
    if (!node) return false;
    Tap(ScreenCenter(*node));
    return true;
}

bool UiDriver::Drag(const std::string& name, glm::vec2 screenDelta, int steps) {
    root.Update(0);
    UiNode* node = ActiveNode(name);
    if (!node) return false;
    const glm::vec2 from = ScreenCenter(*node);
    script.Drag(from, from + screenDelta, steps);
    Pump();
    return true;
}

void UiDriver::Type(const std::string& typed) {
    root.Update(0);
    script.Type(typed).NextFrame();
    Pump();
}

void UiDriver::PressKey(Key key) {
    root.Update(0);
    script.KeyDown(key).NextFrame();
    Pump();
}

std::string UiDriver::ReadText(const std::string& name) const {
    UiNode* node = root.Find(name);
    const Text* text = node ? node->GetComponent<Text>() : nullptr;
    return text ? text->PlainText() : std::string();
}

}  // namespace bw::engine
