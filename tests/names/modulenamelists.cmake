# The name lists and the name display choice.
aurivox_test(tst_modulenamelists SOURCES tst_modulenamelists.cpp
  LIBS aurivox_names aurivox_dante aurivox_settings aurivox_app Qt6::Test)
