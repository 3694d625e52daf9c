# Connection start, model change and disconnect, the version records, talkback
# reset, console state reads, local echo and the process-wide flags.
aurivox_test(tst_datamanager_connection SOURCES tst_datamanager_connection.cpp
  LIBS aurivox_data aurivox_app aurivox_resources Qt6::Test)
