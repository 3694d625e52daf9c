# The channel-edit frame, its title bar, tab strip, module menu and paste error
# popup on a stand-in manager, view manager and screen frame.
aurivox_test(tst_chedit SOURCES ${CMAKE_CURRENT_LIST_DIR}/chedit/chedittestmain.cpp
  LIBS Qt6::QuickTest Qt6::Quick aurivox_graph aurivox_did aurivox_model aurivox_resources
  QML_DIR ${CMAKE_CURRENT_LIST_DIR}/chedit)
set_property(TEST tst_chedit APPEND PROPERTY ENVIRONMENT "QT_QUICK_CONTROLS_STYLE=Basic")
target_compile_definitions(tst_chedit PRIVATE CHEDIT_TEST_DIR="${CMAKE_CURRENT_LIST_DIR}/chedit")
# The committed least forms of the hosted screens are what their generator writes.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME chedit_screens_current
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/gen-chedit-screens.py" --check)
endif()
