# Send overview, automatic mixer and custom layer view models.
set(_cvm_libs aurivox_view aurivox_viewmodels aurivox_data aurivox_app aurivox_model aurivox_surface
  aurivox_names aurivox_dante aurivox_settings aurivox_copy aurivox_link aurivox_sim aurivox_resources Qt6::Test)
aurivox_test(tst_sendoverviewviewmodel SOURCES tst_sendoverviewviewmodel.cpp viewfixture.h LIBS ${_cvm_libs})
aurivox_test(tst_automixercustomlayer SOURCES tst_automixercustomlayer.cpp viewfixture.h LIBS ${_cvm_libs})
