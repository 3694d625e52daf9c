# The overview tab's columns (port button, input, gain, trim, HPF, phase, EQ
# and dynamics boxes, direct out, output) on stand-in managers.
aurivox_test(tst_overview SOURCES ${CMAKE_CURRENT_LIST_DIR}/overview/overviewtestmain.cpp
  LIBS Qt6::QuickTest Qt6::Quick aurivox_graph aurivox_did aurivox_model aurivox_view aurivox_viewmodels
    aurivox_resources
  QML_DIR ${CMAKE_CURRENT_LIST_DIR}/overview)
