# Channel view models: dynamics, send/pan, effect and AFV, name keyboard.
set(_cvm_libs ${_view_libs} aurivox_link aurivox_did Qt6::Test)
aurivox_test(tst_dynamicsviewmodels SOURCES tst_dynamicsviewmodels.cpp channelvmfixture.h LIBS ${_cvm_libs})
aurivox_test(tst_sendpanviewmodel SOURCES tst_sendpanviewmodel.cpp channelvmfixture.h LIBS ${_cvm_libs})
aurivox_test(tst_fxafvviewmodels SOURCES tst_fxafvviewmodels.cpp channelvmfixture.h LIBS ${_cvm_libs})
aurivox_test(tst_keyboardviewmodel SOURCES tst_keyboardviewmodel.cpp channelvmfixture.h LIBS ${_cvm_libs})
