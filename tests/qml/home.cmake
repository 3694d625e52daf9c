# The home screen in the offline editor, a process per model.
foreach(_model offline16 offline24)
  add_test(NAME tst_window_home_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "$<TARGET_FILE:tst_window>" offlineHomeWorks)
  set_tests_properties(tst_window_home_${_model} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_HOME_MODEL=${_model}")
endforeach()
# The home strips' tables on the real components, with a stand-in window scope
# and manager and real module objects.
aurivox_test(tst_home SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_home.cpp
  LIBS aurivox_data aurivox_app aurivox_graph aurivox_resources Qt6::QuickTest Qt6::Quick
  QML_DIR "${CMAKE_CURRENT_LIST_DIR}/home")
# The same walk (with the home entry panel's user story) on the virtual X server.
foreach(_model offline16 offline24)
  add_test(NAME tst_window_xvfb_home_${_model}
    COMMAND "${PROJECT_SOURCE_DIR}/tests/isolate.sh" "${PROJECT_SOURCE_DIR}/tests/xvfb.sh"
            "$<TARGET_FILE:tst_window>" offlineHomeWorks)
  set_tests_properties(tst_window_xvfb_home_${_model} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 ENVIRONMENT
    "QT_QUICK_BACKEND=software;QML_DISABLE_DISK_CACHE=1;AURIVOX_HOME_MODEL=${_model}")
endforeach()
