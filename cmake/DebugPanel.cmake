# The debug panel: Dear ImGui from Debian's libimgui-dev, drawn through its SDL2 platform and SDL_Renderer
# backends. It is a development tool: on by default in Debug and RelWithDebInfo builds, off in Release
# builds, whose binaries must not carry it (the CTest case release.no_debug_panel checks the symbols).
# Every debug/ folder below src/ and tests/ is built only with the panel.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  set(bw_debug_panel_default OFF)
else()
  set(bw_debug_panel_default ON)
endif()
option(BW_DEBUG_PANEL "Build the debug panel (Dear ImGui); off by default in Release builds" ${bw_debug_panel_default})

if(BW_DEBUG_PANEL)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
  # The package installs the backends' headers beside the library's, but their sources only among its
  # examples; they are compiled from there, as installed.
  find_path(IMGUI_BACKEND_INCLUDE_DIR imgui_impl_sdlrenderer.h PATH_SUFFIXES imgui/backends REQUIRED)
  find_path(IMGUI_BACKEND_SOURCE_DIR imgui_impl_sdlrenderer.cpp
            PATHS /usr/share/doc/libimgui-dev/examples/backends NO_DEFAULT_PATH REQUIRED)
  add_library(imgui_sdl_backends STATIC "${IMGUI_BACKEND_SOURCE_DIR}/imgui_impl_sdl.cpp"
                                        "${IMGUI_BACKEND_SOURCE_DIR}/imgui_impl_sdlrenderer.cpp")
  target_include_directories(imgui_sdl_backends SYSTEM PRIVATE "${IMGUI_BACKEND_INCLUDE_DIR}")
  # No usage requirements: only the files that draw with ImGui get its headers (src/CMakeLists.txt).
  target_link_libraries(imgui_sdl_backends PRIVATE PkgConfig::IMGUI SDL2::SDL2)
endif()
