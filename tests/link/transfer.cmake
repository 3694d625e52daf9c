# Transfer procedures, the library chunk codec and the CRC-16 frame transport.
aurivox_test(tst_chunkcodec SOURCES tst_chunkcodec.cpp LIBS aurivox_link Qt6::Test)
aurivox_test(tst_frametransport SOURCES tst_frametransport.cpp linklogcapture.h LIBS aurivox_link Qt6::Test)
