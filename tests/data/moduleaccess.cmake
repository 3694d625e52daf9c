# Module and router access, status flags, the multi-record write, fader pages,
# the DCA spill and bus modes, compared as the offline simulator receives them.
aurivox_test(tst_moduleaccess SOURCES tst_moduleaccess.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Qml Qt6::Test)
