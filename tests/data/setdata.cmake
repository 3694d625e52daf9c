# setData's family handlers: application, surface and channel, monitor and AFV values.
aurivox_test(tst_setdata_app SOURCES tst_setdata_app.cpp sentcapture.h setdatafixture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_setdata_console SOURCES tst_setdata_console.cpp sentcapture.h setdatafixture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_setdata_system SOURCES tst_setdata_system.cpp sentcapture.h setdatafixture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
