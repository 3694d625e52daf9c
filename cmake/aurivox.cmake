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

# QML and JavaScript of a resource target compiled ahead of time to the engine's
# byte code (qmlcachegen --only-bytecode: the engine runs the same byte code it
# would compile from the source, no generated C++ bindings). The sources stay in
# the resources under their paths; the compiled units are found by those paths.
# The units go straight onto the link line of every consumer (as Qt does for the
# resources of a static library): their registration runs from a static
# constructor that nothing references by name.
#   aurivox_qml_cache(<target> BASE <dir> FILES <files...>)
function(aurivox_qml_cache target)
  cmake_parse_arguments(C "" "BASE" "FILES" ${ARGN})
  set(_dir "${CMAKE_CURRENT_BINARY_DIR}/qmlcache")
  set(_units)
  set(_paths)
  foreach(_file IN LISTS C_FILES)
    if(NOT _file MATCHES "\\.(qml|js|mjs)$")
      continue()
    endif()
    file(RELATIVE_PATH _rel "${C_BASE}" "${_file}")
    string(REGEX REPLACE "\\.(qml|js|mjs)$" "_\\1.cpp" _unit "${_rel}")
    string(REGEX REPLACE "[^A-Za-z0-9_./-]" "_" _unit "${_unit}")
    set(_unit "${_dir}/${_unit}")
    get_filename_component(_unit_dir "${_unit}" DIRECTORY)
    add_custom_command(OUTPUT "${_unit}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${_unit_dir}"
      COMMAND Qt6::qmlcachegen --only-bytecode --resource-path "/${_rel}" -o "${_unit}" "${_file}"
      DEPENDS Qt6::qmlcachegen "${_file}"
      VERBATIM)
    list(APPEND _units "${_unit}")
    list(APPEND _paths "/${_rel}")
  endforeach()
  # Rewritten only when the set of files changes, so the loader is not rebuilt for nothing.
  list(JOIN _paths "\n" _list)
  set(_list_file "${_dir}/${target}_qmlcache_files.rsp")
  file(CONFIGURE OUTPUT "${_list_file}" CONTENT "${_list}\n" @ONLY)
  set(_loader "${_dir}/${target}_qmlcache_loader.cpp")
  add_custom_command(OUTPUT "${_loader}"
    COMMAND Qt6::qmlcachegen --resource-name "qmlcache_${target}" -o "${_loader}" "@${_list_file}"
    DEPENDS Qt6::qmlcachegen "${_list_file}"
    VERBATIM)
  add_library(${target}_qmlcache OBJECT ${_units} "${_loader}")
  # Each unit is a byte array behind one heavy private header: compiled in batches
  # the header is parsed a few times instead of once per file.
  set_target_properties(${target}_qmlcache PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 64)
  target_link_libraries(${target}_qmlcache PRIVATE Qt6::QmlPrivate)
  target_link_libraries(${target} INTERFACE Qt6::Qml "$<TARGET_OBJECTS:${target}_qmlcache>")
  add_dependencies(${target} ${target}_qmlcache)
endfunction()
