# quillmere_host_tool(NAME SOURCE... [INCLUDE DIR...] [DEPENDS TARGET...]): a program that the build runs on the build
# machine, made of standard C++ sources alone; the targets it depends on make the files its sources include. A build for that machine makes it a target of its own; a cross-build, which has no
# target that runs there, compiles it with the machine's own compiler. Either way ${NAME} is what a custom command
# names in its COMMAND and DEPENDS to run it.
function(quillmere_host_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 tool "" "" "INCLUDE;DEPENDS")
  set(includes ${PROJECT_SOURCE_DIR} ${tool_INCLUDE})
  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(${name} ${tool_UNPARSED_ARGUMENTS})
    target_include_directories(${name} PRIVATE ${includes})
    if(tool_DEPENDS)
      add_dependencies(${name} ${tool_DEPENDS})
    endif()
    set(${name} ${name} PARENT_SCOPE)
    return()
  endif()
  find_program(QUILLMERE_HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(sources)
  foreach(source ${tool_UNPARSED_ARGUMENTS})
    get_filename_component(source ${source} ABSOLUTE)
    list(APPEND sources ${source})
  endforeach()
  list(TRANSFORM includes PREPEND -I)
  set(program ${CMAKE_CURRENT_BINARY_DIR}/host/${name})
  add_custom_command(
    OUTPUT ${program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/host
    COMMAND ${QUILLMERE_HOST_CXX} -std=c++20 -O1 ${includes} -MD -MF ${program}.d ${sources} -o ${program}
    DEPENDS ${sources} ${tool_DEPENDS}
    DEPFILE ${program}.d
    COMMENT "${name}, for the build machine")
  set(${name} ${program} PARENT_SCOPE)
endfunction()
