# Per-group appliers, recall safe and the group fix-ups of the snapshot reader.
aurivox_test(tst_riffappliers SOURCES tst_riffappliers.cpp
  LIBS aurivox_sysdata aurivox_data aurivox_app aurivox_resources Qt6::Test)

# The all-system-data reader.
aurivox_test(tst_parseallsysdata SOURCES tst_parseallsysdata.cpp
  LIBS aurivox_sysdata aurivox_data aurivox_app aurivox_resources Qt6::Test)

# Recall safe end to end through the snapshot reader's entry point.
aurivox_test(tst_recallsafe SOURCES tst_recallsafe.cpp
  LIBS aurivox_sysdata aurivox_data aurivox_sim aurivox_app aurivox_resources Qt6::Test)
