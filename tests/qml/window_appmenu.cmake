# The application menu in the offline editor, a process per model and way out.
foreach(_case offline16:appmenu_save_and_disconnect offline24:appmenu_save_and_disconnect
              offline24dp:appmenu_disconnect_without_save)
  string(REPLACE ":" ";" _parts "${_case}")
  list(GET _parts 0 _model)
  list(GET _parts 1 _close)
  add_test(NAME tst_window_appmenu_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" appMenuOffline)
  set_tests_properties(tst_window_appmenu_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_APPMENU_MODEL=${_model};AURIVOX_APPMENU_CLOSE=${_close}")
endforeach()
# The remote-mode menu against the loopback test console, a process per way out.
foreach(_way confirm error)
  add_test(NAME tst_window_appmenu_online_${_way}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" appMenuOnline)
  set_tests_properties(tst_window_appmenu_online_${_way} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_APPMENU_ONLINE=${_way}")
endforeach()
# The screenshot grabber logs in to the loopback test console for the remote-mode menu.
target_link_libraries(window_screenshots PRIVATE aurivox_testsupport)
