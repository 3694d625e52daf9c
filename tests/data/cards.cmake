# setData's option-card families: the multitrack recorder card and the ST 2110 card.
aurivox_test(tst_setdata_cards SOURCES tst_setdata_cards.cpp sentcapture.h setdatafixture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
