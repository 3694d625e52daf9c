#pragma once

class KvExDanteDevice;
class WvDataManager;
class WvInputSource;

// The external stage-box channel behind a channel or an input source.
struct StageBoxChannel {
    KvExDanteDevice* device = nullptr;
    int deviceIndex = -1;
    int channel = -1;

    static StageBoxChannel ofChid(WvDataManager* manager, int chid);
    static StageBoxChannel ofSource(WvDataManager* manager, const WvInputSource* source);

    bool found() const { return device != nullptr; }
    // This console may set the preamp (another controller holds it above 1).
    bool hasControl() const;
    // The console could log into the box (a failed login counts as not mounted).
    bool loggedIn() const;
};

// Router inputs: the local analog inputs, and the range where a stage box may sit.
inline bool isLocalInput(int routerIn)
{
    return routerIn >= 1 && routerIn <= 24;
}
inline bool isStageBoxRange(int routerIn)
{
    return routerIn >= 65 && routerIn <= 256;
}
