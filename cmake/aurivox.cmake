# Helpers shared by every area library, the application and the tests.

# One static library per folder below src/: every .cpp/.h in it (and its
# subfolders) belongs to the area, so new classes need no edit here.
#   aurivox_area(<name> [DEPS <targets...>])
function(aurivox_area name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(aurivox_${name} STATIC ${_sources})
  target_include_directories(aurivox_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(aurivox_${name} PUBLIC Qt6::Core ${A_DEPS})
  set_target_properties(aurivox_${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
endfunction()

# Tests run headless, each in a fresh temporary HOME (see tests/isolate.sh).
#   aurivox_test(<name> SOURCES <files...> LIBS <targets...> [QML_DIR <dir>])
function(aurivox_test name)
  cmake_parse_arguments(T "" "QML_DIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE aurivox_testsupport ${T_LIBS})
  set(_args)
  if(T_QML_DIR)
    set(_args -input "${T_QML_DIR}" -import "qrc:/qml/kvQml/Menu/")
  endif()
  add_test(NAME ${name}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:${name}>" ${_args})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1")
endfunction()
