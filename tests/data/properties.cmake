# The data manager's properties, meter points, sends-area selection, router and DCA groups.
aurivox_test(tst_properties SOURCES tst_properties.cpp
  LIBS aurivox_data aurivox_model aurivox_names aurivox_surface aurivox_app aurivox_resources Qt6::Test)
