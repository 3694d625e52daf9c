#pragma once

class WvDataManager;

// The analyser calls of the EQ and GEQ view models, in one place.
namespace WvChEditRta {
bool appRtaSw(WvDataManager* data);
void setAppRtaSw(WvDataManager* data, bool on);
void setAppRtaSelect(WvDataManager* data, int chid);
bool startRta(WvDataManager* data, int lcd, int chid);
void stopRta(WvDataManager* data, int lcd);
} // namespace WvChEditRta
