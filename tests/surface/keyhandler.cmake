# Key handler and fader handler.
aurivox_test(tst_keyhandler SOURCES tst_keyhandler.cpp LIBS aurivox_surface aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
