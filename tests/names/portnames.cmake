# Port names: fixed names and the stage-box channel a Dante or slot port reaches.
aurivox_test(tst_portname SOURCES tst_portname.cpp
  LIBS aurivox_names aurivox_dante aurivox_settings aurivox_app Qt6::Test)
