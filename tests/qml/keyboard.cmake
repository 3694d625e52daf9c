# The on-screen keyboards on stand-in view models and modules, with the types
# and fonts they need and a record of the debug lines they write.
aurivox_test(tst_keyboards SOURCES ${CMAKE_CURRENT_LIST_DIR}/keyboard/keyboardtestmain.cpp
  LIBS Qt6::QuickTest Qt6::Quick aurivox_graph aurivox_did aurivox_resources
  QML_DIR ${CMAKE_CURRENT_LIST_DIR}/keyboard)
set_property(TEST tst_keyboards APPEND PROPERTY ENVIRONMENT "QT_QUICK_CONTROLS_STYLE=Basic")
