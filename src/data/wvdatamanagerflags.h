#pragma once

// Process-wide flags of the data manager that model objects read without pulling in
// the data manager. WvDataManager exposes them under its own name as well.
namespace WvDataManagerFlags {
// Raised while screens are being built: real and text writes of the model are
// stored without change signals.
inline bool initializingScreen = false;
} // namespace WvDataManagerFlags
