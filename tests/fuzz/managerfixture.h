#pragma once

class WvDataManager;

namespace fuzz {
// One offline data manager for the process, set up as the application does
// (dictionary, simulator, model), built on first use.
WvDataManager* dataManager(int screens);
} // namespace fuzz
