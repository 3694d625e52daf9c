# Console-screen popups, the error strip and the shared menu parts, with a
# stand-in console-screen scope.
aurivox_quick_test(tst_popups QML_DIR ${CMAKE_CURRENT_LIST_DIR}/popups LIBS aurivox_app)
set_property(TEST tst_popups APPEND PROPERTY ENVIRONMENT "QT_QUICK_CONTROLS_STYLE=Basic")
