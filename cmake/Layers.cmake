# Each library sees only the layers it may use. A library's include root, generated in the build
# folder, holds one link per allowed layer, named after it (<root>/core -> src/core), so that
# includes read "core/GameState.h" everywhere and an include of any other layer fails to compile.
#
#   core   the record, its numberings and texts
#   rules  pure rules on the record            sees core
#   io     the saved-game file and file access sees core
#   roles  what the game asks of the outside   sees nothing else
#   game   the handlers and the window model   sees core, rules, io, roles
#   audio  the mixer behind the audio role     sees roles
#   ui     the window                          sees every layer

set(TAVORIN_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# tavorin_layer_root(<name> <layer>...): makes the root <name> holding the given layers and
# returns its path in TAVORIN_LAYER_ROOT_<name>.
function(tavorin_layer_root name)
  set(root ${TAVORIN_LAYER_ROOT}/${name})
  # A layer taken away must disappear, also from an old build: remove the links one by one
  # (never recursing into them, which would reach the sources).
  file(GLOB old LIST_DIRECTORIES true ${root}/*)
  foreach(link ${old})
    file(REMOVE ${link})
  endforeach()
  file(MAKE_DIRECTORY ${root})
  foreach(layer ${ARGN})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${layer})
      message(FATAL_ERROR "no layer src/${layer}")
    endif()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
  endforeach()
  set(TAVORIN_LAYER_ROOT_${name} ${root} PARENT_SCOPE)
endfunction()

# tavorin_layers(<target> <layer>...): the target and those that link it see these layers.
function(tavorin_layers target)
  tavorin_layer_root(${target} ${ARGN})
  target_include_directories(${target} PUBLIC ${TAVORIN_LAYER_ROOT_${target}})
endfunction()
