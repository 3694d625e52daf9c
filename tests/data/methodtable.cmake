# The data manager's method table.
aurivox_test(tst_methodtable SOURCES tst_methodtable.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
