# Meter packets into the meter, analyser and automatic-mixer objects.
aurivox_test(tst_datamanager_meter SOURCES tst_datamanager_meter.cpp
  LIBS aurivox_data aurivox_app aurivox_resources Qt6::Test)
