# Custom layers, graphic EQ holders and the module recall-safe flags.
aurivox_test(tst_modelholders SOURCES tst_modelholders.cpp LIBS aurivox_model aurivox_app Qt6::Test)
