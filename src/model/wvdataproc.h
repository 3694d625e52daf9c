#pragma once

#include <QObject>

class WvCopyData;
class WvDataManager;
class WvModule;

// Copy, paste and resend rules for DIDs that are not one plain integer of a
// module. Owners offer every DID to their processors in order; the first that
// takes it handles it, the owner handles the rest generically.
class WvDataProc : public QObject
{
    Q_OBJECT
public:
    // write's results.
    enum WriteResult {
        KPasted = 0,
        KNothingPasted = 1,
        KNotMine = 2,
    };

    WvDataProc(WvDataManager* manager, QObject* parent);
    ~WvDataProc() override;

    // Module -> buffer. Non-zero: taken (copied, or nothing to copy); 0: not this processor's DID.
    virtual int read(int did, WvModule* module, WvCopyData* copy);
    // Buffer -> module: one of WriteResult.
    virtual int write(int did, WvCopyData* copy, WvModule* module);
    // Sends the channel's current value(s) of the DID. Non-zero: sent here; 0: not this processor's DID.
    virtual int apply(int did, int chid);

    WvDataManager* manager() const { return m_manager; }

    // ST IN, FX RTN and MAIN are stereo; a channel or MIX is stereo while linked.
    static bool isStereo(const WvModule* module);

protected:
    // The module that has this channel id of its own; null for none (the pool's
    // stand-in module is not one).
    WvModule* moduleOf(int chid) const;
    // Whether the module's data set holds an integer for the DID.
    static bool holds(const WvModule* module, int did);
    // The right half a stereo paste gives: the buffer's value under rightDid, unless
    // it is missing or -1 (copied from a mono module), then the left value.
    static int rightOrLeft(const WvCopyData* copy, int rightDid, int left);
    // DID << 16 | index.
    static quint32 address(int did, int index) { return quint32(did) << 16 | quint32(index & 0xFFFF); }

private:
    WvDataManager* m_manager;
};
