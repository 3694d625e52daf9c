# Offline console simulator: the mailbox dispatcher, its replies and the
# console-side parameter layer, against a fresh bank over the built-in dictionary.
aurivox_test(tst_hardsim SOURCES tst_hardsim.cpp simfixture.h
  LIBS aurivox_sim aurivox_link aurivox_did aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_consoleparm SOURCES tst_consoleparm.cpp simfixture.h
  LIBS aurivox_sim aurivox_did aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_simconsole SOURCES tst_simconsole.cpp consolefixture.h simfixture.h
  LIBS aurivox_sim aurivox_model aurivox_names aurivox_did aurivox_app aurivox_resources Qt6::Test)
# The built-in snapshot and all-system-data templates are what the generator writes.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME templates_generated_current
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/make-templates.py" --check)
endif()
aurivox_test(tst_simriff SOURCES tst_simriff.cpp simfixture.h
  LIBS aurivox_sim aurivox_did aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_simafv SOURCES tst_simafv.cpp simfixture.h
  LIBS aurivox_sim aurivox_did aurivox_app aurivox_resources Qt6::Test)
