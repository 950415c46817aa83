# A layer is one folder built as one library. They are object libraries because a behaviour that only a template
# names has no caller, and the linker would drop it from an archive.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(sources ${files})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  cmake_path(GET folder PARENT_PATH include_root)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${arg_USES})

  if(include_root STREQUAL "src")
    list(JOIN arg_USES "|" uses)
    set_property(GLOBAL APPEND PROPERTY LAYER_RULES "${name}=${name}|${uses}")
    set_property(GLOBAL APPEND PROPERTY LAYER_FILES ${files})
  endif()
endfunction()

# Fails the build when a file includes a layer that its own may not use, or when two types share a name.
function(check_layers)
  get_property(rules GLOBAL PROPERTY LAYER_RULES)
  get_property(files GLOBAL PROPERTY LAYER_FILES)
  list(JOIN rules "," rules)
  add_custom_command(
    OUTPUT layers.checked
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/src -DRULES=${rules}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${files}
    COMMENT "Checking the layers' includes"
    VERBATIM)
  add_custom_target(check-layers DEPENDS layers.checked)
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LAYERS)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_UNPARSED_ARGUMENTS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LAYERS})
  add_dependencies(${name} check-layers)
endfunction()
