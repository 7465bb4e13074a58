# The layers, as the build enforces them.
#
# Sources name a header by its library's folder ("engine/trim_world.h"). A library
# hands those that link it one include folder, build/include/<name>, that holds
# nothing but a link named <name> to the library's own source folder. With no
# include path to the whole of src/, the headers of a library a target does not
# link (itself or through what it links publicly) cannot be found: an include that
# goes up, or sideways where the layer table does not allow it, fails the build.
#
#   tessellon_publish_headers(<target>)
#       publishes the current source folder as "<folder name>/" and registers the
#       target as a layer.
#   tessellon_layer(<target> [NAME <name>] [HEADERS <dir>] [PROBE <header>]
#                   [INTERNAL <header>...])
#       registers a target as a layer. NAME and HEADERS (the folder behind
#       "<name>/") are given for a library that publishes its headers some other
#       way; a program that publishes nothing gives neither. PROBE is the header
#       that stands for the layer in the check (any one of its own by default);
#       INTERNAL names headers of the layer's own that no other layer may find.
#
# tests/layers holds every layer against the table in docs/ARCHITECTURE.md.

# A link, not a copy: a copy would let a build compile against headers older than
# the ones being edited.
function(_tessellon_link_folder link folder)
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" current)
    if(current STREQUAL folder)
      return()
    endif()
    file(REMOVE "${link}")
  elseif(EXISTS "${link}")
    message(FATAL_ERROR "${link} is in the way of the link to ${folder}: remove it and configure again.")
  endif()
  get_filename_component(parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${folder}" "${link}" RESULT failed SYMBOLIC)
  if(NOT failed EQUAL 0)
    message(FATAL_ERROR "Could not link ${link} to ${folder} (${failed}). Each library publishes "
      "its headers through such a link; on Windows, creating links needs Developer Mode.")
  endif()
endfunction()

function(tessellon_layer target)
  cmake_parse_arguments(L "" "NAME;HEADERS;PROBE" "INTERNAL" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(probe "${L_PROBE}")
  if(L_NAME AND NOT probe)
    # Any one header stands for the folder: what the build decides is whether the
    # folder can be found.
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${L_HEADERS}" "${L_HEADERS}/*.h")
    if(NOT headers)
      message(FATAL_ERROR "${target} publishes ${L_HEADERS}, which holds no header.")
    endif()
    list(SORT headers)
    list(GET headers 0 first)
    set(probe "${L_NAME}/${first}")
  endif()
  set_property(GLOBAL APPEND PROPERTY TESSELLON_LAYERS ${target})
  set_property(TARGET ${target} PROPERTY TESSELLON_LAYER_FOLDER "${folder}")
  set_property(TARGET ${target} PROPERTY TESSELLON_LAYER_NAME "${L_NAME}")
  set_property(TARGET ${target} PROPERTY TESSELLON_LAYER_PROBE "${probe}")
  set_property(TARGET ${target} PROPERTY TESSELLON_LAYER_INTERNAL "${L_INTERNAL}")
endfunction()

function(tessellon_publish_headers target)
  get_filename_component(name "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(dir "${PROJECT_BINARY_DIR}/include/${name}")
  _tessellon_link_folder("${dir}/${name}" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_include_directories(${target} PUBLIC "${dir}")
  tessellon_layer(${target} NAME ${name} HEADERS "${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()
