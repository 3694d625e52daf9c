# Every home strip after the offline start, and one console change after it, a process per model.
foreach(_model offline16 offline24)
  add_test(NAME tst_window_strips_after_start_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" offlineStartShowsEveryStrip)
  set_tests_properties(tst_window_strips_after_start_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_STRIPS_MODEL=${_model}")
endforeach()
