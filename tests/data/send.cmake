# Outbound requests: byte-exact writes, the local echo, read batching, the
# auto-submit switch, the request bursts and the password's absence from logs.
add_executable(autosubmitprobe autosubmitprobe.cpp)
target_link_libraries(autosubmitprobe PRIVATE aurivox_link)
aurivox_test(tst_send SOURCES tst_send.cpp
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Network Qt6::Test)
target_compile_definitions(tst_send PRIVATE AUTOSUBMIT_PROBE="$<TARGET_FILE:autosubmitprobe>")
add_dependencies(tst_send autosubmitprobe)
aurivox_test(tst_bursts SOURCES tst_bursts.cpp sentcapture.h
  LIBS aurivox_data aurivox_link aurivox_sim aurivox_app aurivox_resources Qt6::Test)
