# Helpers that add one test area: a test program, what it links, and how ctest
# runs it. Every area links the shared test support library.
#
#   tessellon_add_gtest(<target> SOURCES ... [LIBS ...] [DEFINES ...] [INCLUDES ...]
#                       [DEPENDS <targets>...] [TIMEOUT <s>] [WORLDS] [OWN_MAIN])
#   tessellon_add_qttest(<target> SOURCES ... [LIBS ...] [DEFINES ...] [INCLUDES ...]
#                        [DEPENDS <targets>...] [TIMEOUT <s>] [WORLDS])
#
# WORLDS: the area reads the sample game worlds. It gets TESSELLON_WORLDS_DIR and
# the ctest label "worlds" (ctest -L worlds runs just those, -LE worlds leaves them
# out). OWN_MAIN: the sources bring their own main() instead of gtest_main's.
# A Qt area runs from its build folder under the offscreen platform; its main()
# (see tests/support/qt_test_main.h) moves into a scratch folder first.

include(GoogleTest)

function(_tessellon_test_target target)
  cmake_parse_arguments(T "WORLDS;OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;DEFINES;INCLUDES;DEPENDS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS})
  if(T_INCLUDES)
    target_include_directories(${target} PRIVATE ${T_INCLUDES})
  endif()
  if(T_DEFINES)
    target_compile_definitions(${target} PRIVATE ${T_DEFINES})
  endif()
  if(T_WORLDS)
    target_compile_definitions(${target} PRIVATE TESSELLON_WORLDS_DIR="${TESSELLON_WORLDS_DIR}")
  endif()
  if(T_DEPENDS)
    add_dependencies(${target} ${T_DEPENDS})
  endif()
  # What ctest gets: the timeout (300 s unless given) and the labels.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set(labels)
  if(T_WORLDS)
    set(labels LABELS worlds)
  endif()
  set(test_timeout ${T_TIMEOUT} PARENT_SCOPE)
  set(test_labels ${labels} PARENT_SCOPE)
endfunction()

function(tessellon_add_gtest target)
  cmake_parse_arguments(T "WORLDS;OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;DEFINES;INCLUDES;DEPENDS" ${ARGN})
  set(main GTest::gtest_main)
  if(T_OWN_MAIN)
    set(main)
  endif()
  _tessellon_test_target(${target} ${ARGN} LIBS tessellon_testsupport GTest::gtest ${main})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  # One label at the most: the discovered tests' properties pass through a
  # generated script that splits lists.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${test_timeout} ${test_labels})
endfunction()

function(tessellon_add_qttest target)
  _tessellon_test_target(${target} ${ARGN} LIBS tessellon_testsupport_qt Qt5::Test)
  add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${test_timeout} ${test_labels})
endfunction()
