# Meter values, the meter manager and the record decoders.
aurivox_test(tst_meters SOURCES tst_meters.cpp LIBS aurivox_surface aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
