# The analyser path: receiver, band data, slot manager, meter-point receiver.
aurivox_test(tst_rta SOURCES tst_rta.cpp LIBS aurivox_surface aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
