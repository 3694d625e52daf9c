# The ZIP writer and reader, and the built-in factory packages.
aurivox_test(tst_wvminizip SOURCES tst_wvminizip.cpp
  LIBS aurivox_sysdata aurivox_library aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_wvminiunz SOURCES tst_wvminiunz.cpp
  LIBS aurivox_sysdata aurivox_library aurivox_app aurivox_resources Qt6::Test)
# The factory packages: regenerated with the writer, byte for byte
# (tools/make-factory-packages.sh writes them).
aurivox_test(tst_factorypackages SOURCES tst_factorypackages.cpp
  LIBS aurivox_sysdata aurivox_library aurivox_app aurivox_resources Qt6::Test)
