# Transfer procedures, the library chunk codec and the CRC-16 frame transport.
aurivox_test(tst_chunkcodec SOURCES tst_chunkcodec.cpp LIBS aurivox_link Qt6::Test)
aurivox_test(tst_frametransport SOURCES tst_frametransport.cpp linklogcapture.h LIBS aurivox_link Qt6::Test)
set(_proc_test_libs aurivox_data aurivox_link aurivox_library aurivox_sim aurivox_app aurivox_resources Qt6::Test)
aurivox_test(tst_snapshotprocs SOURCES tst_snapshotprocs.cpp proctesthelpers.h linklogcapture.h
  LIBS ${_proc_test_libs})
target_include_directories(tst_snapshotprocs PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/../data")
aurivox_test(tst_sysdataprocs SOURCES tst_sysdataprocs.cpp proctesthelpers.h linklogcapture.h LIBS ${_proc_test_libs})
target_include_directories(tst_sysdataprocs PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/../data")
aurivox_test(tst_writelog SOURCES tst_writelog.cpp proctesthelpers.h linklogcapture.h
  LIBS aurivox_link aurivox_app aurivox_resources Qt6::Test)
