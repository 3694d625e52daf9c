# The entry panels, their value field, keypad and channel bar on the real files,
# with a stand-in window scope and manager and real module objects.
aurivox_test(tst_kbinput SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kbinput.cpp
  LIBS aurivox_viewmodels aurivox_data aurivox_app aurivox_resources Qt6::QuickTest Qt6::Quick
  QML_DIR "${CMAKE_CURRENT_LIST_DIR}/kbinput")
# The channel-edit entry panels as a user reaches them in the offline editor,
# a process per model, offscreen and on the virtual X server.
foreach(_model offline16 offline24)
  add_test(NAME tst_window_chedit_panels_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" offlineChEditPanelsWork)
  set_tests_properties(tst_window_chedit_panels_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_CHEDIT_PANELS_MODEL=${_model}")
  add_test(NAME tst_window_xvfb_chedit_panels_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "${PROJECT_SOURCE_DIR}/tests/xvfb.sh"
            "$<TARGET_FILE:tst_window>" offlineChEditPanelsWork)
  set_tests_properties(tst_window_xvfb_chedit_panels_${_model} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77
    ENVIRONMENT "QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_CHEDIT_PANELS_MODEL=${_model}")
endforeach()
