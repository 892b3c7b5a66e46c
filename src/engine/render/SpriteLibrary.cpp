/*
 * Fills a map of sprites from the pictures of a folder or from code, and finds them by name.
 * LoadFolder gathers the paths, sorts them, and passes each loaded picture to Add, where a later
 * sprite replaces an earlier one of the same name.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"

namespace bw::engine {

int SpriteLibrary::LoadFolder(IRenderer& renderer, const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".png" || extension == ".svg"))
            files.push_back(entry.path());
    }
    if (error) {
        Log::Error("Sprite folder " + folder.string() + " could not be read: " + error.message(),
                   "SpriteLibrary");
        return 0;
    }
    // Directory order is unspecified; sorting fixes which file wins a shared name. With a.png and
    // a.svg the SVG comes last and stays, though both are counted.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& file : files) {
        auto texture = renderer.LoadTexture(file);
        if (!texture) continue;
        const RectF region{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        Add(Sprite{file.stem().string(), std::move(texture), region});
        ++loaded;
    }
    return loaded;
}

void SpriteLibrary::Add(Sprite sprite) {
    // Copied first, because the sprite holding it is moved in the same call.
    std::string name = sprite.name;
    sprites.insert_or_assign(std::move(name), std::move(sprite));
}

// The pointer stays valid while other sprites are added; replacing this name changes the sprite
// behind it.
const Sprite* SpriteLibrary::Find(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

}  // namespace bw::engine
