# Fails when a file in an engine folder includes a folder above it. The order, lowest first:
# a folder may include only itself and the folders before it. A new folder goes here too.
# The game's order, with its own check, is in GameLayers.cmake beside this file; this script
# runs both. Run as: cmake -DSOURCE_DIR=<repo> -P cmake/EngineLayers.cmake
cmake_minimum_required(VERSION 3.25)
set(layers
    math
    core
    time
    tasks
    scene
    prefs
    physics
    render
    audio
    input
    tween
    animation
    ui
    resources
    app
    backend)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/engine ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
set(faults "")
foreach(rel ${files})
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  list(FIND layers "${folder}" level)
  if(level EQUAL -1)
    string(APPEND faults "\n  engine/${folder} is not in the layer order")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/engine/${rel} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"engine/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"engine/([^/\"]+)/.*$" "\\1" target "${line}")
    list(FIND layers "${target}" target_level)
    if(target_level EQUAL -1 OR target_level GREATER level)
      string(APPEND faults "\n  engine/${rel} includes engine/${target}, which is above ${folder}")
    endif()
  endforeach()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)
if(faults)
  message(FATAL_ERROR "Includes that break the layer order:${faults}")
endif()
