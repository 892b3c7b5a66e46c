#pragma once

#include <stdexcept>
#include <string>

namespace bw {

// The save storage cannot be set up from its settings file: a setting is unusable, or the file itself
// cannot be loaded (`setting` is then empty). A game that cannot save stops at start with this message.
class StorageSettingsError final : public std::invalid_argument {
public:
    StorageSettingsError(std::string file, std::string setting, const std::string& problem)
        : std::invalid_argument(file + (setting.empty() ? ": " : ": setting '" + setting + "': ") + problem),
          file(std::move(file)),
          setting(std::move(setting)) {}

    const std::string& File() const { return file; }
    const std::string& Setting() const { return setting; }

private:
    std::string file;
    std::string setting;
};

}  // namespace bw
