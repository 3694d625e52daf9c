# The on-screen keyboards on stand-in view models and modules, with the types
# and fonts they need and a record of the debug lines they write.
aurivox_test(tst_keyboards SOURCES ${CMAKE_CURRENT_LIST_DIR}/keyboard/keyboardtestmain.cpp
  LIBS Qt6::QuickTest Qt6::Quick aurivox_graph aurivox_did aurivox_resources
  QML_DIR ${CMAKE_CURRENT_LIST_DIR}/keyboard)
set_property(TEST tst_keyboards APPEND PROPERTY ENVIRONMENT "QT_QUICK_CONTROLS_STYLE=Basic")
# The committed keyboard pictures and icon table are what their generator writes.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME keyboard_images_current
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/make-keyboard-images.py" --check)
endif()
