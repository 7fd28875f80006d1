# Each library's public headers are reached through an include root of its
# own, which holds links to just those headers (or folders). A library sees
# its own root and the roots of what it links, so an include against the
# order of the layers (locator/ including app/, the interpreter core
# including the reader) does not compile.
#
#   tarnik_include_root(<target> <path>...)
# Each path is relative to the source root: a folder or a header.
function(tarnik_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(path ${ARGN})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${path})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# The headers of one folder matched by a pattern, relative to the source root.
function(tarnik_headers out folder pattern)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/${pattern})
  set(${out} ${headers} PARENT_SCOPE)
endfunction()
