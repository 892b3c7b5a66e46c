#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"

namespace bw::engine {

// Sprites by name: every PNG and SVG picture of a folder under its file name without extension, and sprites
// added by code.
class SpriteLibrary {
public:
    // Loads every .png and .svg of the folder (not its subfolders); returns how many were loaded.
    int LoadFolder(IRenderer& renderer, const std::filesystem::path& folder);
    void Add(Sprite sprite);
    // Nothing when no sprite has that name.
    const Sprite* Find(const std::string& name) const;
    size_t Count() const { return sprites.size(); }

private:
    std::map<std::string, Sprite> sprites;
};

}  // namespace bw::engine
