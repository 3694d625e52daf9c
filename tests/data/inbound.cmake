# Inbound door of the data manager: the record walk, setData's frame, the masked
# hex dumps, the test feed, receiveDid and a fresh instance's start values.
aurivox_test(tst_inbound SOURCES tst_inbound.cpp
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
