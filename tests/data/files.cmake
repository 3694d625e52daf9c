# The message display, resume files, built-in all-system data, RIFF replies and
# the snapshot model check.
aurivox_test(tst_datamanager_files SOURCES tst_datamanager_files.cpp
  LIBS aurivox_data aurivox_app aurivox_resources Qt6::Test)
