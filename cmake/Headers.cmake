# A target shows its users the headers of the folder whose list file calls this, and no other
# folder's, under the folder's path in the tree ("gas/disc.h", "lab/options/options.h"), so that
# a source reaches only the folders its target links. A folder of the build tree per target
# holds a link to each of those headers and is the target's public include folder; it is laid
# anew at each configuration, so that a removed header leaves no link behind. A subfolder's
# headers are its own target's, not its parent's.
#   mfp_expose_headers(<target>)
function(mfp_expose_headers target)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${path})
  # Looked at again at each build, so that a new header needs no new configuration by hand.
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${path}/${name} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
