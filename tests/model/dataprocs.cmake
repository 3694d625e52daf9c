# Special-DID processors: copy, paste and resend of the DIDs that are not one
# plain integer of a module, and the data manager's processor list.
aurivox_test(tst_dataprocs SOURCES tst_dataprocs.cpp
  LIBS aurivox_data aurivox_model aurivox_copy aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
target_include_directories(tst_dataprocs PRIVATE "${PROJECT_SOURCE_DIR}/tests/data")
