# Stereo links, input A/B switching and the layer blocks rebuild, with the
# offline simulator answering.
aurivox_test(tst_linkinput SOURCES tst_linkinput.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
