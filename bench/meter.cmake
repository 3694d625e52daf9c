# Meter packet decode (full packets and each five-packet record kind), the hold step and the 100 ms tick.
add_executable(bench_meter bench_meter.cpp)
target_link_libraries(bench_meter PRIVATE aurivox_data aurivox_app aurivox_resources Qt6::Qml Qt6::Quick)
