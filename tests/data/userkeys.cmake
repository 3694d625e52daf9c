# User keys: LED rules, snapshot commands, key functions, the screen queue
# and the remote window's keys.
aurivox_test(tst_userkeys SOURCES tst_userkeys.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
