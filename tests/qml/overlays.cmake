# The fader overlays and the sends-on-fader page in the 16-fader offline editor,
# offscreen and on a virtual X server.
add_test(NAME tst_window_overlays
  COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" offlineOverlaysWork)
set_tests_properties(tst_window_overlays PROPERTIES TIMEOUT 600 ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_OVERLAYS=1")
add_test(NAME tst_window_xvfb_overlays
  COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "${PROJECT_SOURCE_DIR}/tests/xvfb.sh"
          "$<TARGET_FILE:tst_window>" offlineOverlaysWork)
set_tests_properties(tst_window_xvfb_overlays PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 ENVIRONMENT
  "QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_OVERLAYS=1")
