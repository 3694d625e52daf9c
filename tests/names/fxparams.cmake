# Effect-parameter positions and units the effect entry panel reads.
aurivox_test(tst_kvfxparams SOURCES tst_kvfxparams.cpp LIBS aurivox_names Qt6::Test)
