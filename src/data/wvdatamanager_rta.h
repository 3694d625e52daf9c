#pragma once

class QObject;
class WvDataManager;
class WvRtaDataManager;

// The analyser manager of a data manager, wired to its sends and its channels.
WvRtaDataManager* createRtaDataManager(WvDataManager* manager, QObject* parent);
