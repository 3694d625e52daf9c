# The 100 ms tick: meter requests, the fall to silence, keep-alive and link
# supervision, the held remote user key and the busy polls.
aurivox_test(tst_datamanager_tick SOURCES tst_datamanager_tick.cpp
  LIBS aurivox_data aurivox_app aurivox_resources Qt6::Test)
