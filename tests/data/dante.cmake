# setData's sync-clock, option-card, console Dante, external Dante device and
# mounted-device rows.
aurivox_test(tst_setdata_dante SOURCES tst_setdata_dante.cpp sentcapture.h setdatafixture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
