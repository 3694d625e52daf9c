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

# A pixel check of custom scene-graph geometry: the software scene graph
# (offscreen, QT_QUICK_BACKEND=software) draws no geometry node, so these run on
# the virtual X server (tests/xvfb.sh) with OpenGL from Mesa's llvmpipe.
# AURIVOX_REQUIRE_GL makes a test that got no OpenGL fail instead of skip (see
# tests/support/glwindow.h). One entry <name>_<loop> per render loop in LOOPS,
# or a single <name> on the platform's default loop.
#   aurivox_gl_test(<name> TARGET <test executable> [ARGS <args...>] [LOOPS basic threaded])
function(aurivox_gl_test name)
  cmake_parse_arguments(G "" "TARGET" "ARGS;LOOPS" ${ARGN})
  set(_entries)
  if(G_LOOPS)
    foreach(_loop IN LISTS G_LOOPS)
      list(APPEND _entries "${name}_${_loop}|${_loop}")
    endforeach()
  else()
    set(_entries "${name}|")
  endif()
  foreach(_entry IN LISTS _entries)
    string(REPLACE "|" ";" _entry "${_entry}")
    list(GET _entry 0 _test)
    list(LENGTH _entry _n)
    set(_env "QSG_RHI_BACKEND=opengl;LIBGL_ALWAYS_SOFTWARE=1;AURIVOX_REQUIRE_GL=1;QML_DISABLE_DISK_CACHE=1")
    set(_unset "QT_QUICK_BACKEND=unset:;QT_QPA_PLATFORM=unset:")
    if(_n GREATER 1)
      list(GET _entry 1 _loop)
      list(APPEND _env "QSG_RENDER_LOOP=${_loop}")
    else()
      list(APPEND _unset "QSG_RENDER_LOOP=unset:")
    endif()
    add_test(NAME ${_test}
      COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "${PROJECT_SOURCE_DIR}/tests/xvfb.sh"
              "$<TARGET_FILE:${G_TARGET}>" ${G_ARGS})
    set_tests_properties(${_test} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
      ENVIRONMENT "${_env}" ENVIRONMENT_MODIFICATION "${_unset}")
  endforeach()
endfunction()
