#pragma once

#include <string_view>

// How the product names itself to the engine, which knows no game: one place for both executables.
namespace bw::app {

// The persistent data folder's name under $XDG_DATA_HOME (or ~/.local/share).
inline constexpr std::string_view DataFolderName = "brightward";
// The local services server, installed beside the game.
inline constexpr std::string_view ServicesExecutableName = "brightward-services";
inline constexpr std::string_view WindowTitle = "Brightward Lane";

}  // namespace bw::app
