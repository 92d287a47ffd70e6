# Each target shows its own headers alone, under their folder's path in the tree
# ("gas/disc.h"), so that a source reaches only the folders its target links. A folder of the
# build tree per target holds a link to each header of the target's folders and is the
# target's public include folder; it is laid anew at each configuration, so that a removed
# header leaves no link behind.
#   mfp_expose_headers(<target> [FOLDERS <folder>...])
# FOLDERS are relative to the calling list file's folder, by default that folder alone; a
# subfolder's headers are its own target's, not its parent's.
function(mfp_expose_headers target)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARG_FOLDERS})
    get_filename_component(source ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    file(MAKE_DIRECTORY ${root}/${path})
    # Looked at again at each build, so that a new header needs no new configuration by hand.
    file(GLOB headers CONFIGURE_DEPENDS ${source}/*.h)
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${path}/${name} SYMBOLIC)
    endforeach()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
