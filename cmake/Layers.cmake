# Each layer is one static library made of every source file below its folder (subfolders included), so
# adding a file needs no edit here (the files of debug/ folders count only when the debug panel is built,
# cmake/DebugPanel.cmake). A layer links only the layers it may use; tools/check-layers.py holds the same
# table for the includes.
set(BW_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/../src")
cmake_path(NORMAL_PATH BW_SOURCE_ROOT)

function(bw_layer name)
  cmake_parse_arguments(L "" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE found RELATIVE "${BW_SOURCE_ROOT}" CONFIGURE_DEPENDS "${BW_SOURCE_ROOT}/${dir}/*.cpp")
    if(NOT BW_DEBUG_PANEL)
      list(FILTER found EXCLUDE REGEX "(^|/)debug/")
    endif()
    list(TRANSFORM found PREPEND "${BW_SOURCE_ROOT}/")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # A layer whose folder holds only headers so far.
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${BW_SOURCE_ROOT}")
  target_link_libraries(${name} ${scope} ${L_LINKS})
endfunction()
