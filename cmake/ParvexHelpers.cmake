# One helper for libraries, one for executables, one for tests: each sets the
# language level, warnings, AUTOMOC and string hygiene once.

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

# parvex_add_library(name [SHARED] [PLAIN] SOURCES ... [DEPENDS ...] [PRIVATE_DEPENDS ...])
# PLAIN: a library without Qt string hygiene (plain C++ shared with the server).
function(parvex_add_library name)
  cmake_parse_arguments(ARG "SHARED;PLAIN" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  parvex_target_defaults(${name})
  if(NOT ARG_PLAIN)
    target_compile_definitions(${name} PUBLIC ${PARVEX_QT_DEFINES})
  endif()
  # One include root: includes across folders name the folder ("framework/tsuperform.h").
  target_include_directories(${name} PUBLIC ${PARVEX_SOURCE_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

# parvex_add_executable(name SOURCES ... [DEPENDS ...])
function(parvex_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  parvex_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PARVEX_SOURCE_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
endfunction()

# parvex_add_test(tst_name [GUI] [DATABASE] SOURCES ... [DEPENDS ...] [TIMEOUT s])
# GUI: runs on Qt's offscreen platform. DATABASE: needs the private MariaDB and
# parvex-dbserver that the test fixture starts once per run.
function(parvex_add_test name)
  cmake_parse_arguments(ARG "GUI;DATABASE" "TIMEOUT" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  parvex_target_defaults(${name})
  target_compile_definitions(${name} PRIVATE ${PARVEX_QT_DEFINES}
    PARVEX_SOURCE_DIR="${PARVEX_SOURCE_ROOT}")
  target_include_directories(${name} PRIVATE ${PARVEX_SOURCE_ROOT})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_DEPENDS})
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen" "PARVEX_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp/${name}")
  if(ARG_DATABASE)
    list(APPEND env "PARVEX_TEST_ENV=${CMAKE_BINARY_DIR}/testenv/env.ini")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED parvex_db)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT})
endfunction()
