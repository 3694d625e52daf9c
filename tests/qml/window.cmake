# The main window and the connection screen, run through the real start-up.
aurivox_test(tst_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_window.cpp
  LIBS aurivox_app aurivox_data aurivox_resources Qt6::Quick Qt6::Test)
# The offline start of the other three models, each in a process of its own.
foreach(_model offline16dp offline24 offline24dp)
  add_test(NAME tst_window_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>"
            offlineStartReachesTheConsoleFrame)
  set_tests_properties(tst_window_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_OFFLINE_MODEL=${_model}")
endforeach()
# The areas around the console screen in the offline editor, a process per model.
foreach(_model offline16 offline24)
  add_test(NAME tst_window_areas_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" offlineAreasWork)
  set_tests_properties(tst_window_areas_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_AREAS_MODEL=${_model}")
endforeach()
# Closing the offline editor with and without saving, each in a process of its own.
foreach(_choice save_and_close close_without_save)
  add_test(NAME tst_window_${_choice}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" closingTheOfflineEditor)
  set_tests_properties(tst_window_${_choice} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_CLOSE_CHOICE=${_choice}")
endforeach()
# Logging in through the manual card to a console on loopback, in a process of its own.
add_test(NAME tst_window_online_login
  COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" loginThroughTheManualCard)
set_tests_properties(tst_window_online_login PROPERTIES TIMEOUT 600 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_ONLINE_LOGIN=1")
# The small frame items and shared pieces, with a stand-in window scope.
aurivox_quick_test(tst_window_items QML_DIR ${CMAKE_CURRENT_LIST_DIR}/window LIBS aurivox_app)
# Screenshot grabber of tools/make-screenshots.sh (not a test).
add_executable(window_screenshots ${CMAKE_CURRENT_LIST_DIR}/window_screenshots.cpp)
target_link_libraries(window_screenshots PRIVATE aurivox_app aurivox_resources Qt6::Quick Qt6::Test)
set_property(TEST tst_window_items APPEND PROPERTY ENVIRONMENT "QT_QUICK_CONTROLS_STYLE=Basic")
# The data manager's small services for the window and the simulator.
aurivox_test(tst_window_services SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_window_services.cpp
  LIBS aurivox_data aurivox_app aurivox_resources Qt6::Test)
# The same window as a desktop user sees it: the xcb platform on a virtual X
# server, inside a loopback-only network namespace where one can be made. The
# whole suite with the 16-fader start, the 24-fader start and the online login.
foreach(_case full offline24 online_login)
  set(_env "QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1")
  set(_args)
  if(_case STREQUAL "offline24")
    list(APPEND _env "AURIVOX_OFFLINE_MODEL=offline24")
    set(_args offlineStartReachesTheConsoleFrame)
  elseif(_case STREQUAL "online_login")
    list(APPEND _env "AURIVOX_ONLINE_LOGIN=1")
    set(_args loginThroughTheManualCard)
  endif()
  add_test(NAME tst_window_xvfb_${_case}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "${PROJECT_SOURCE_DIR}/tests/xvfb.sh"
            "$<TARGET_FILE:tst_window>" ${_args})
  set_tests_properties(tst_window_xvfb_${_case} PROPERTIES TIMEOUT 600 ENVIRONMENT "${_env}"
    SKIP_RETURN_CODE 77)
endforeach()
# Without a loopback-only namespace the virtual-X tests skip instead of running.
add_test(NAME xvfb_skips_without_namespace COMMAND "${PROJECT_SOURCE_DIR}/tests/xvfb-refused.sh")
# The offline state across restarts: three starts in one HOME.
add_test(NAME tst_window_resume_roundtrip
  COMMAND "${CMAKE_CURRENT_LIST_DIR}/resume-roundtrip.sh" "$<TARGET_FILE:tst_window>")
set_tests_properties(tst_window_resume_roundtrip PROPERTIES TIMEOUT 900 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1")
