# Console keys, select keys, fader modes, meter relays and surface emulation.
aurivox_test(tst_datamanager_keys SOURCES tst_datamanager_keys.cpp keyhostfixture.h sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
