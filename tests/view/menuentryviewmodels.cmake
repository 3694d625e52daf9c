# Setters the menu and device entry panels call on their pages' view models.
aurivox_test(tst_menuentryviewmodels SOURCES tst_menuentryviewmodels.cpp channelvmfixture.h
  LIBS ${_view_libs} aurivox_link aurivox_did aurivox_recorder Qt6::Test)
