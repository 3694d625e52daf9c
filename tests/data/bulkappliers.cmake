# Bulk-packet appliers: blocks of words spread over modules, GEQs, DCAs and the
# console-wide tables.
aurivox_test(tst_bulkappliers SOURCES tst_bulkappliers.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
