# Makes the library tripod_<name> from every source below <folder>.
#
# Its headers are reached through an include directory that holds nothing else, so a target can include only the
# layers that it links. INCLUDED_AS is the prefix of those includes (default: <name>).
function(tripod_layer name folder)
  cmake_parse_arguments(ARG "" "INCLUDED_AS" "USES;PRIVATE" ${ARGN})
  if(NOT ARG_INCLUDED_AS)
    set(ARG_INCLUDED_AS ${name})
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tripod_${name} STATIC ${sources})

  set(includes ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(SET link ${includes}/${ARG_INCLUDED_AS})
  cmake_path(GET link PARENT_PATH link_folder)
  file(MAKE_DIRECTORY ${link_folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  target_include_directories(tripod_${name} PUBLIC ${includes})

  list(TRANSFORM ARG_USES PREPEND tripod_)
  target_link_libraries(tripod_${name} PUBLIC ${ARG_USES} fmt::fmt PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(tripod_${name} REUSE_FROM standard_headers)
endfunction()

# Makes a program from <folder>/main.cpp.
function(tripod_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
  add_dependencies(${name} assets)
endfunction()

# Sets <result> to the names of the folders directly below <folder>.
function(tripod_subfolders result folder)
  file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# Makes a target that only precompiles <headers>, for others to reuse.
function(tripod_precompiled name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
