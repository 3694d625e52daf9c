# User-defined-control library offline: store file, preview, recall packets, undo/redo.
aurivox_test(tst_udclibrary SOURCES tst_udclibrary.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
