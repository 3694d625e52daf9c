# The fader strips, their buttons, icons and the drag assist, on the real
# components with a stand-in window scope and a recording manager.
aurivox_test(tst_strips SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_strips.cpp
  LIBS aurivox_app aurivox_resources Qt6::QuickTest Qt6::Quick
  QML_DIR "${CMAKE_CURRENT_LIST_DIR}/strips")
# The strips in the 16-fader offline editor, offscreen and on a virtual X server.
add_test(NAME tst_window_strips
  COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" offlineStripsWork)
set_tests_properties(tst_window_strips PROPERTIES TIMEOUT 600 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_STRIPS=1")
add_test(NAME tst_window_xvfb_strips
  COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "${PROJECT_SOURCE_DIR}/tests/xvfb.sh"
          "$<TARGET_FILE:tst_window>" offlineStripsWork)
set_tests_properties(tst_window_xvfb_strips PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 ENVIRONMENT
  "QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_STRIPS=1")
