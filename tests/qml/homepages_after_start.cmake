# The hidden home pages built after the offline start, a process per model.
foreach(_model offline16 offline24)
  add_test(NAME tst_window_homepages_after_start_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" hiddenHomePagesFollowTheStart)
  set_tests_properties(tst_window_homepages_after_start_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_PAGES_MODEL=${_model}")
endforeach()
