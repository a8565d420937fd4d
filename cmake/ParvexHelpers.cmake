# One helper for libraries, one for executables, one for tests: each sets the
# language level, warnings, AUTOMOC and string hygiene once.

set(PARVEX_TEST_TIMEOUT_SCALE 1 CACHE STRING "Factor for every test's time limit")

set(PARVEX_QT_DEFINES
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER QT_NO_FOREACH
  QT_DISABLE_DEPRECATED_UP_TO=0x060000)

function(parvex_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    # Attribute objects are declared with designated initializers that name only
    # what differs from the defaults.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter
      -Wno-missing-field-initializers)
  endif()
endfunction()

# parvex_add_library(name [SHARED] [PLAIN] [SCREENS] SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# PLAIN: a library without Qt string hygiene (plain C++ shared with the server).
# SCREENS: a library of screens that register their form classes by name at load
# (framework/formclasses.h). Programs and tests link it whole, so that every
# registration runs although no code names the class; its archive is name_units.
function(parvex_add_library name)
  cmake_parse_arguments(ARG "SHARED;PLAIN;SCREENS" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(lib ${name})
  if(ARG_SCREENS)
    set(lib ${name}_units)
  endif()
  if(ARG_SHARED)
    add_library(${lib} SHARED ${ARG_SOURCES})
  else()
    add_library(${lib} STATIC ${ARG_SOURCES})
    set_target_properties(${lib} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  parvex_target_defaults(${lib})
  if(NOT ARG_PLAIN)
    target_compile_definitions(${lib} PUBLIC ${PARVEX_QT_DEFINES})
  endif()
  # One include root: includes across folders name the folder ("framework/tsuperform.h").
  target_include_directories(${lib} PUBLIC ${PARVEX_SOURCE_ROOT})
  target_link_libraries(${lib} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  if(ARG_SCREENS)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endif()
endfunction()

# parvex_add_executable(name SOURCES ... [DEPENDS ...])
function(parvex_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  parvex_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PARVEX_SOURCE_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
endfunction()

# parvex_add_test(tst_name [GUI] [DATABASE] SOURCES ... [DEPENDS ...] [TIMEOUT s] [SCREENS file ...])
# GUI: runs on Qt's offscreen platform (one screen of 800 x 800). DATABASE: needs
# the private MariaDB and parvex-dbserver that the test fixture starts once per
# run. SCREENS: the offscreen platform's screens from this JSON file instead;
# with several files the program runs once per file, as tst_name_<file's name
# without "screens-">.
function(parvex_add_test name)
  cmake_parse_arguments(ARG "GUI;DATABASE" "TIMEOUT" "SOURCES;DEPENDS;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  parvex_target_defaults(${name})
  target_compile_definitions(${name} PRIVATE ${PARVEX_QT_DEFINES}
    PARVEX_SOURCE_DIR="${PARVEX_SOURCE_ROOT}")
  target_include_directories(${name} PRIVATE ${PARVEX_SOURCE_ROOT})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_DEPENDS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Slower builds (the sanitizer run, scripts/test-asan.sh) stretch every limit.
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${PARVEX_TEST_TIMEOUT_SCALE}")
  list(LENGTH ARG_SCREENS screenFiles)
  if(screenFiles LESS_EQUAL 1)
    set(runs "${name}=${ARG_SCREENS}")
  else()
    set(runs "")
    foreach(file IN LISTS ARG_SCREENS)
      get_filename_component(stem ${file} NAME_WE)
      string(REGEX REPLACE "^screens-" "" stem "${stem}")
      list(APPEND runs "${name}_${stem}=${file}")
    endforeach()
  endif()
  foreach(run IN LISTS runs)
    string(REGEX REPLACE "=.*$" "" testName "${run}")
    string(REGEX REPLACE "^[^=]*=" "" screens "${run}")
    add_test(NAME ${testName} COMMAND ${name})
    set(platform "offscreen")
    if(screens)
      set(platform "offscreen:configfile=${screens}")
    endif()
    # Each test run keeps its per-user settings (the registry) to itself: tests
    # that run at once must not see each other's values, nor the user's own.
    set(env "QT_QPA_PLATFORM=${platform}" "PARVEX_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp/${testName}"
      "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testtmp/${testName}/config")
    if(ARG_DATABASE)
      list(APPEND env "PARVEX_TEST_ENV=${CMAKE_BINARY_DIR}/testenv/env.ini")
      set_tests_properties(${testName} PROPERTIES FIXTURES_REQUIRED parvex_db)
    endif()
    set_tests_properties(${testName} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT})
  endforeach()
endfunction()
