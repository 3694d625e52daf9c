# The overview tab in the offline editor, a process per model, offscreen and on
# the virtual X server.
foreach(_model offline16 offline24)
  add_test(NAME tst_window_overview_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" offlineOverviewWorks)
  set_tests_properties(tst_window_overview_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_OVERVIEW_MODEL=${_model}")
  add_test(NAME tst_window_xvfb_overview_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "${PROJECT_SOURCE_DIR}/tests/xvfb.sh"
            "$<TARGET_FILE:tst_window>" offlineOverviewWorks)
  set_tests_properties(tst_window_xvfb_overview_${_model} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 ENVIRONMENT
    "QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_OVERVIEW_MODEL=${_model}")
endforeach()
