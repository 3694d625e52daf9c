# The snapshot reader frame and its wiring.
aurivox_test(tst_riffparse SOURCES tst_riffparse.cpp
  LIBS aurivox_sysdata aurivox_data aurivox_app aurivox_resources Qt6::Test)
