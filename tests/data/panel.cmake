# Panel contrast and brightness steps and their limit tests.
aurivox_test(tst_datamanager_panel SOURCES tst_datamanager_panel.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
