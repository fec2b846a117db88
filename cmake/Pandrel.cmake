# Helpers shared by the subsystem folders.

# A test program of plain GoogleTest cases: native under the sanitizers, or under Wine.
function(pandrel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# A Windows test program that needs the platform layer (windows, controls, files under Wine).
# Its own main() lives in the platform's test support.
function(pandrel_wine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} platform_testing GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# A German Windows program: GUI subsystem, wide-character entry point. Each program lands in
# a folder of its own, build/win/bin/<Name>/, with the files it reads from beside itself (FILES).
function(pandrel_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;FILES" ${ARGN})
  add_executable(${name} WIN32 ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_link_options(${name} PRIVATE -municode)
  set(folder ${CMAKE_BINARY_DIR}/bin/${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  foreach(file ${P_FILES})
    get_filename_component(file_name ${file} NAME)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${folder}/${file_name})
  endforeach()
endfunction()

# One subsystem's usual targets, named after its prefix (sondrak, telvix, ...):
#   <prefix>_core          CORE sources, platform-neutral, built natively too; links toolbox_core
#   <prefix>_core_tests    CORE_TESTS, natively under the sanitizers and under Wine
#   <prefix>_shell         SHELL sources (windows), links the core, the toolbox and the platform
#                          (the toolbox's own is also named plain "toolbox")
#   PROGRAM                the program from shell/main.cpp with FILES beside it (and RESOURCES)
#   <prefix>_window_tests  WINDOW_TESTS, the shell in-process under Wine
# Further tests (a program started under Wine, say) are added with pandrel_wine_test.
function(pandrel_subsystem prefix)
  cmake_parse_arguments(S "" "PROGRAM"
    "CORE;CORE_LIBS;CORE_TESTS;SHELL;SHELL_LIBS;FILES;RESOURCES;WINDOW_TESTS;TEST_LIBS" ${ARGN})
  if(S_CORE)
    add_library(${prefix}_core STATIC ${S_CORE})
    target_include_directories(${prefix}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/core)
    if(NOT prefix STREQUAL "toolbox")
      target_link_libraries(${prefix}_core PUBLIC toolbox_core)
    endif()
    target_link_libraries(${prefix}_core PUBLIC ${S_CORE_LIBS})
  endif()
  if(S_CORE_TESTS)
    pandrel_test(${prefix}_core_tests SOURCES ${S_CORE_TESTS} LIBS ${prefix}_core ${S_TEST_LIBS})
    target_include_directories(${prefix}_core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  if(NOT PANDREL_WINDOWS)
    return()
  endif()
  if(S_SHELL)
    add_library(${prefix}_shell STATIC ${S_SHELL})
    target_include_directories(${prefix}_shell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/shell)
    if(S_CORE)
      target_link_libraries(${prefix}_shell PUBLIC ${prefix}_core)
    endif()
    if(NOT prefix STREQUAL "toolbox")
      target_link_libraries(${prefix}_shell PUBLIC toolbox)
    endif()
    target_link_libraries(${prefix}_shell PUBLIC platform ${S_SHELL_LIBS})
  endif()
  if(S_PROGRAM)
    pandrel_program(${S_PROGRAM} SOURCES shell/main.cpp ${S_RESOURCES} LIBS ${prefix}_shell FILES ${S_FILES})
  endif()
  if(S_WINDOW_TESTS)
    pandrel_wine_test(${prefix}_window_tests SOURCES ${S_WINDOW_TESTS} LIBS ${prefix}_shell ${S_TEST_LIBS})
    target_include_directories(${prefix}_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
endfunction()

# Pictures a program carries as resources, drawn at build time by tools/draw-pictures.py
# (SET names the program's set). Its .rc files find them by name.
function(pandrel_pictures target set)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/pictures-${set})
  set(stamp ${folder}/drawn.stamp)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/draw-pictures.py ${folder} ${set}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/draw-pictures.py
    COMMENT "Drawing the pictures of ${set}")
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    if(source MATCHES "\\.rc$")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${stamp})
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
  target_sources(${target} PRIVATE ${stamp})
endfunction()
