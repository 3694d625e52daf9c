# Model initialisation and the home, solo, user-key, bulk-packet and
# recorder-list routines of the data manager.
set(_init_test_libs aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_datamanager_init SOURCES tst_datamanager_init.cpp sentcapture.h LIBS ${_init_test_libs})
aurivox_test(tst_datamanager_routines SOURCES tst_datamanager_routines.cpp sentcapture.h LIBS ${_init_test_libs})
