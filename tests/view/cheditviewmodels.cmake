# The INPUT, OUTPUT, EQ and GEQ tabs' view models and the port selectors.
set(_chedit_vm_libs aurivox_view aurivox_viewmodels aurivox_data aurivox_app aurivox_model
  aurivox_surface aurivox_names aurivox_dante aurivox_settings aurivox_link aurivox_resources Qt6::Test)
aurivox_test(tst_chedit_io_viewmodels SOURCES tst_chedit_io_viewmodels.cpp consolefixture.h LIBS ${_chedit_vm_libs})
aurivox_test(tst_chedit_eq_viewmodels SOURCES tst_chedit_eq_viewmodels.cpp consolefixture.h LIBS ${_chedit_vm_libs})
