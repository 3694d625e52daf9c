# The offline editor's single-instance guard (a locked file in the runtime folder).
aurivox_test(tst_singleinstanceguard SOURCES tst_singleinstanceguard.cpp LIBS aurivox_app Qt6::Test)
