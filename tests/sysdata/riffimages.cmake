# Whole snapshot images: chunk lengths, the round trip through the image maker, damaged images.
aurivox_test(tst_riffimages SOURCES tst_riffimages.cpp
  LIBS aurivox_sysdata aurivox_data aurivox_app aurivox_resources Qt6::Test)
