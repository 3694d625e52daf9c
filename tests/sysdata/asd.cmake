# All-system-data save, load, listing and factory reset of the view model.
aurivox_test(tst_allsystemdata SOURCES tst_allsystemdata.cpp
  LIBS aurivox_viewmodels aurivox_data aurivox_sysdata aurivox_library aurivox_app aurivox_resources Qt6::Test)
