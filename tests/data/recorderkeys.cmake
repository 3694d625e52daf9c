# Recorder card: IN/OUT, clock, sync and metering-point commands; user-key LEDs
# and the enable list.
aurivox_test(tst_recorderkeys SOURCES tst_recorderkeys.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
