# Send-target names and selection, and the stereo link table of the mixes.
aurivox_test(tst_sendtargets SOURCES tst_sendtargets.cpp LIBS aurivox_model aurivox_app Qt6::Test)
