# Helpers shared by the subsystem folders.

# Every test program joins <prefix>_all_tests, the prefix being its name up to the first "_": so
# `--target sondrak_all_tests` builds every test that `ctest -R '^sondrak_'` runs, and no test
# ctest finds is left unbuilt.
function(pandrel_all_tests name)
  string(REGEX MATCH "^[^_]+" prefix ${name})
  if(NOT TARGET ${prefix}_all_tests)
    add_custom_target(${prefix}_all_tests)
  endif()
  add_dependencies(${prefix}_all_tests ${name})
endfunction()

# A test program of plain GoogleTest cases: native under the sanitizers, or under Wine.
function(pandrel_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  pandrel_all_tests(${name})
endfunction()

# A Windows test program that needs the platform layer (windows, controls, files under Wine).
# Its own main() lives in the platform's test support.
function(pandrel_wine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} platform_testing GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  pandrel_all_tests(${name})
  # Test programs with windows take turns on the one display: a window that another test shows
  # takes the keyboard focus from this one's. Cores' tests open no window and run alongside.
  if(NOT name MATCHES "_core_tests$")
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK display_focus)
  endif()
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
    # Named here, the file must exist: the copy after the link would stop the build.
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      message(FATAL_ERROR "${name}: FILES names ${file}, which ${CMAKE_CURRENT_SOURCE_DIR} does not hold")
    endif()
    get_filename_component(file_name ${file} NAME)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${folder}/${file_name})
  endforeach()
endfunction()

# One subsystem's usual targets, named after its prefix (sondrak, telvix, ...):
#   <prefix>_core           CORE sources, platform-neutral, built natively too; links toolbox_core
#   <prefix>_core_tests     CORE_TESTS, natively under the sanitizers and under Wine
#   <prefix>_shell          SHELL sources (windows), links the core, the toolbox and the platform
#                           (the toolbox's own is also named plain "toolbox")
#   PROGRAM                 the program from shell/main.cpp with FILES beside it, its RESOURCES
#                           (.rc files) and the PICTURES set they draw on (tools/draw-pictures.py)
#   <prefix>_window_tests   WINDOW_TESTS, the shell in-process under Wine
#   <prefix>_program_tests  PROGRAM_TESTS, the program started as its own process under Wine
#   <prefix>_bench          BENCH, a Windows benchmark run by hand through bench/run.sh
#                           (tools/wine-bench.sh), not a test; lands in build/win/bin/
#   <prefix>_native_bench   NATIVE_BENCH, a benchmark of the core in the native build
#   <prefix>_all_tests      every test program of the prefix (pandrel_all_tests)
# Further tests are added with pandrel_wine_test.
function(pandrel_subsystem prefix)
  cmake_parse_arguments(S "" "PROGRAM;PICTURES"
    "CORE;CORE_LIBS;CORE_TESTS;SHELL;SHELL_LIBS;FILES;RESOURCES;WINDOW_TESTS;PROGRAM_TESTS;TEST_LIBS;BENCH;NATIVE_BENCH"
    ${ARGN})
  if(S_CORE)
    add_library(${prefix}_core STATIC ${S_CORE})
    if(NOT prefix STREQUAL "toolbox")
      target_link_libraries(${prefix}_core PUBLIC toolbox_core)
    endif()
    target_link_libraries(${prefix}_core PUBLIC ${S_CORE_LIBS})
  endif()
  if(S_CORE_TESTS)
    pandrel_test(${prefix}_core_tests SOURCES ${S_CORE_TESTS} LIBS ${prefix}_core ${S_TEST_LIBS})
  endif()
  if(NOT PANDREL_WINDOWS)
    if(S_NATIVE_BENCH)
      add_executable(${prefix}_native_bench ${S_NATIVE_BENCH})
      target_link_libraries(${prefix}_native_bench PRIVATE ${prefix}_core)
    endif()
    return()
  endif()
  if(S_SHELL)
    add_library(${prefix}_shell STATIC ${S_SHELL})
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
    if(S_PICTURES)
      pandrel_pictures(${S_PROGRAM} ${S_PICTURES})
    endif()
  endif()
  if(S_WINDOW_TESTS)
    pandrel_wine_test(${prefix}_window_tests SOURCES ${S_WINDOW_TESTS} LIBS ${prefix}_shell ${S_TEST_LIBS})
    # Window tests that build the program's resources in draw on its pictures too.
    if(S_PICTURES AND "${S_WINDOW_TESTS}" MATCHES "\\.rc(;|$)")
      pandrel_pictures(${prefix}_window_tests ${S_PICTURES})
    endif()
  endif()
  if(S_PROGRAM_TESTS)
    set(core_lib)
    if(S_CORE)
      set(core_lib ${prefix}_core)
    endif()
    pandrel_wine_test(${prefix}_program_tests SOURCES ${S_PROGRAM_TESTS} LIBS ${core_lib} ${S_TEST_LIBS})
    add_dependencies(${prefix}_program_tests ${S_PROGRAM})
  endif()
  if(S_BENCH)
    add_executable(${prefix}_bench ${S_BENCH})
    target_link_libraries(${prefix}_bench PRIVATE ${prefix}_shell platform_testing ${S_TEST_LIBS})
    target_link_options(${prefix}_bench PRIVATE -municode)
    set_target_properties(${prefix}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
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

# What every target of the tree links, written at the end of each configuration for
# tools/check-floors.py as <build tree>/pandrel-links.txt, fields parted by tabs: a first line
# "tree", Windows build or not (ON/OFF), the source root and the C++ compiler; then one target a
# line: name, type, source folder, sources, links (lists with ";"). A linked target stands under
# its own name (an alias resolved, LINK_ONLY unwrapped).
function(pandrel_record_links)
  set(lines "tree\t${PANDREL_WINDOWS}\t${CMAKE_SOURCE_DIR}\t${CMAKE_CXX_COMPILER}\n")
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(links)
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(items ${target} ${property})
        foreach(item ${items})
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
          if(item MATCHES "^(::@|.*-NOTFOUND$)")
            continue()
          endif()
          if(TARGET "${item}")
            get_target_property(aliased ${item} ALIASED_TARGET)
            if(aliased)
              set(item ${aliased})
            endif()
          endif()
          list(APPEND links "${item}")
        endforeach()
      endforeach()
      list(REMOVE_DUPLICATES links)
      set(sources)
      get_target_property(items ${target} SOURCES)
      foreach(item ${items})
        if(NOT item MATCHES "-NOTFOUND$")
          get_filename_component(item "${item}" ABSOLUTE BASE_DIR ${source_dir})
          list(APPEND sources "${item}")
        endif()
      endforeach()
      string(APPEND lines "${target}\t${type}\t${source_dir}\t${sources}\t${links}\n")
    endforeach()
  endwhile()
  file(WRITE ${CMAKE_BINARY_DIR}/pandrel-links.txt "${lines}")
endfunction()
cmake_language(DEFER CALL pandrel_record_links)

# A toolchain file counts only where a tree is new; read here, giving it again to a tree that has
# one (the configure line run a second time) draws no warning that it went unused.
set(PANDREL_TOOLCHAIN_FILE "${CMAKE_TOOLCHAIN_FILE}")
