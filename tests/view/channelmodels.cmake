# The overview and home-screen view models: parameter writes and encoder LEDs.
set(_channel_model_libs aurivox_view aurivox_viewmodels aurivox_data aurivox_app aurivox_model
  aurivox_surface aurivox_names aurivox_dante aurivox_settings aurivox_link aurivox_resources Qt6::Test)
aurivox_test(tst_overviewviewmodel SOURCES tst_overviewviewmodel.cpp consolefixture.h LIBS ${_channel_model_libs})
aurivox_test(tst_mainviewmodel SOURCES tst_mainviewmodel.cpp consolefixture.h LIBS ${_channel_model_libs})
