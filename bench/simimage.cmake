# Simulator: one AFV cycle with every channel fading; snapshot and all-system-data images.
add_executable(bench_simimage bench_simimage.cpp)
target_link_libraries(bench_simimage PRIVATE aurivox_sim aurivox_did aurivox_app aurivox_resources)
