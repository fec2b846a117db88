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
