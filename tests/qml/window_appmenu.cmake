# The application menu, a process per case: the offline editor per model and
# way out, and the remote mode against the loopback test console per way out.
function(aurivox_appmenu_test name function env)
  add_test(NAME tst_window_appmenu_${name}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" ${function})
  set_tests_properties(tst_window_appmenu_${name} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;${env}")
endfunction()
aurivox_appmenu_test(offline16 appMenuOffline
  "AURIVOX_APPMENU_MODEL=offline16;AURIVOX_APPMENU_CLOSE=appmenu_save_and_disconnect")
aurivox_appmenu_test(offline24 appMenuOffline
  "AURIVOX_APPMENU_MODEL=offline24;AURIVOX_APPMENU_CLOSE=appmenu_save_and_disconnect")
aurivox_appmenu_test(offline24dp appMenuOffline
  "AURIVOX_APPMENU_MODEL=offline24dp;AURIVOX_APPMENU_CLOSE=appmenu_disconnect_without_save")
aurivox_appmenu_test(online_confirm appMenuOnline "AURIVOX_APPMENU_ONLINE=confirm")
aurivox_appmenu_test(online_error appMenuOnline "AURIVOX_APPMENU_ONLINE=error")
# The screenshot grabber logs in to the loopback test console for the remote-mode menu.
target_link_libraries(window_screenshots PRIVATE aurivox_testsupport)
