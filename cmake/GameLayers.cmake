# The order of the game's folders, lowest first; included by EngineLayers.cmake, which runs
# both checks. A file may include files of its own layer and of the layers before it, never
# one above. Each entry is a layer's name and its folders under game/ ("." is game/ itself);
# a new folder goes here too.
#   framework  managers, data, events, installer, pools, the UI system: no game knowledge
#   board      the level and its board: maps, stacks, piles, nodes, the deck, the customers
#   widgets    screens that need only the framework: the floating texts, the settings button
#   store      balances, catalogue, purchases: a level requirement reads the level, a
#              purchase raises a floating text
#   tutorial   its steps point at the board
#   flow       the game flow and the tap road (which asks the tutorial), the coin counter
#              (which reads the balances)
#   screens    show what the layers below hold: the level, the board, the catalogue
#   root       the manager table and the installer lists, which name everything
set(game_layers
    "framework: framework"
    "board: gameplay/map gameplay/stacks gameplay/colors gameplay/orders gameplay/level gameplay/grid gameplay/nodes gameplay/pile gameplay/deck gameplay/customers"
    "widgets: ui/floatingtext ui/settings"
    "store: store/exchange store/product store/providers store/givers store/payers store/requirements"
    "tutorial: ui/tutorial"
    "flow: gameplay/flow gameplay/coin"
    "screens: ui/screens store/storescreen"
    "root: .")

# Inside a layer the folders are not ordered, but no unit (a header with its source) may
# include another whose unit includes the first, directly or through others. The one include
# excused from that: the installer starts the event manager before any other and raises the
# all-ready event through it, and the event manager reads its provider off the installer.
set(game_excused_includes
    "framework/installer/GameInstaller -> framework/events/EventManager")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The layer number of a folder under game/ ("a/b/c" tries "a/b/c", "a/b", "a"), or -1.
function(game_layer_of dir out)
  set(level -1)
  while(level EQUAL -1 AND NOT dir STREQUAL "")
    if(DEFINED game_folder_${dir})
      set(level ${game_folder_${dir}})
    elseif(dir MATCHES "/")
      string(REGEX REPLACE "/[^/]*$" "" dir "${dir}")
    else()
      set(dir "")
    endif()
  endwhile()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

set(game_layer_names "")
set(index 0)
foreach(entry ${game_layers})
  string(REGEX MATCH "^[^:]+" name "${entry}")
  string(REGEX REPLACE "^[^:]+:[ ]*" "" folders "${entry}")
  string(REPLACE " " ";" folders "${folders}")
  list(APPEND game_layer_names ${name})
  foreach(folder ${folders})
    set(game_folder_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
foreach(excused ${game_excused_includes})
  string(REPLACE " -> " ";" pair "${excused}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  set(game_excused_${from}_${to} 1)
endforeach()

file(GLOB_RECURSE game_files RELATIVE ${SOURCE_DIR}/game ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp)
set(game_units "")
foreach(rel ${game_files})
  get_filename_component(dir "${rel}" DIRECTORY)
  if(dir STREQUAL "")
    set(dir ".")
  endif()
  game_layer_of("${dir}" level)
  if(level EQUAL -1)
    string(APPEND faults "\n  game/${dir} is not in the layer order")
    continue()
  endif()
  list(GET game_layer_names ${level} layer)
  string(REGEX REPLACE "\\.[^./]*$" "" unit "${rel}")
  if(NOT DEFINED game_out_${unit})
    list(APPEND game_units ${unit})
    set(game_out_${unit} "")
  endif()
  file(STRINGS ${SOURCE_DIR}/game/${rel} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"game/([^\"]+)\".*$" "\\1" target "${line}")
    get_filename_component(target_dir "${target}" DIRECTORY)
    if(target_dir STREQUAL "")
      set(target_dir ".")
    endif()
    game_layer_of("${target_dir}" target_level)
    if(target_level GREATER level)
      list(GET game_layer_names ${target_level} target_layer)
      string(APPEND faults "\n  game/${rel} (${layer}) includes game/${target} (${target_layer}), which is above it")
    endif()
    string(REGEX REPLACE "\\.[^./]*$" "" target_unit "${target}")
    if(NOT target_unit STREQUAL unit AND NOT game_excused_${unit}_${target_unit})
      list(APPEND game_out_${unit} ${target_unit})
    endif()
  endforeach()
endforeach()

# Circles. First take away, again and again, every unit that includes no unit still left:
# what stays is on a circle or leads to one (nothing, in a sound tree).
foreach(unit ${game_units})
  set(game_left_${unit} 1)
endforeach()
set(left ${game_units})
set(changed TRUE)
while(changed)
  set(changed FALSE)
  set(still "")
  foreach(unit ${left})
    set(stays FALSE)
    foreach(target ${game_out_${unit}})
      if(game_left_${target})
        set(stays TRUE)
        break()
      endif()
    endforeach()
    if(stays)
      list(APPEND still ${unit})
    else()
      set(game_left_${unit} 0)
      set(changed TRUE)
    endif()
  endforeach()
  set(left ${still})
endwhile()

# Then what each unit left reaches; two units are on one circle when each reaches the other.
foreach(unit ${left})
  set(queue ${unit})
  while(queue)
    list(POP_FRONT queue from)
    foreach(target ${game_out_${from}})
      if(game_left_${target} AND NOT game_reach_${unit}_${target})
        set(game_reach_${unit}_${target} 1)
        list(APPEND queue ${target})
      endif()
    endforeach()
  endwhile()
endforeach()

# Each circle is shown once, as the shortest way from its first unit (in name order) back to
# it, with the other units that share it.
foreach(unit ${left})
  if(game_shown_${unit} OR NOT game_reach_${unit}_${unit})
    continue()
  endif()
  set(members ${unit})
  foreach(other ${left})
    if(NOT other STREQUAL unit AND game_reach_${unit}_${other} AND game_reach_${other}_${unit})
      list(APPEND members ${other})
      set(game_shown_${other} 1)
    endif()
  endforeach()
  set(queue ${unit})
  set(last "")
  while(queue AND last STREQUAL "")
    list(POP_FRONT queue from)
    foreach(target ${game_out_${from}})
      if(target STREQUAL unit)
        set(last ${from})
        break()
      endif()
      list(FIND members ${target} member)
      if(NOT member EQUAL -1 AND NOT DEFINED game_came_${unit}_${target})
        set(game_came_${unit}_${target} ${from})
        list(APPEND queue ${target})
      endif()
    endforeach()
  endwhile()
  set(way ${unit})
  set(step ${last})
  while(NOT step STREQUAL unit)
    list(INSERT way 1 ${step})
    set(step ${game_came_${unit}_${step}})
  endwhile()
  list(APPEND way ${unit})
  list(JOIN way " -> game/" text)
  string(APPEND faults "\n  game/${text} is a circle (a unit is a header with its source)")
  list(LENGTH members count)
  list(LENGTH way length)
  math(EXPR length "${length} - 1")
  if(count GREATER length)
    list(REMOVE_ITEM members ${way})
    list(JOIN members ", game/" more)
    string(APPEND faults ", which game/${more} also share")
  endif()
endforeach()
