#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class WvDataManager;

// Reads snapshot RIFF images and applies them, chunk by chunk, to the model and
// the parameter bank. Nothing is sent to the console.
class KvParseRiff : public QObject
{
    Q_OBJECT
public:
    static constexpr int kParamSafeCount = 12;

    KvParseRiff(WvDataManager* manager, QObject* parent);
    ~KvParseRiff() override;

    // The console's on-air tally when the parse was requested; with the inhibit
    // enabled it keeps the oscillator and mix-bus routing out of a recall.
    bool onAirTally() const { return m_onAirTally; }
    void setOnAirTally(bool on) { m_onAirTally = on; }

    // ---- decoding of one chunk ----
    virtual void makeDidParameter(int group, const QByteArray& payload);
    // Applies one value as the console would have sent it; a value the data manager
    // does not take goes to the module of the index. The bank stores it in every case.
    bool setDest32(int group, quint16 index, int value);
    bool isModuleSafe(quint16 chid) const;

    virtual void setModuleDataSource1(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                      bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                      bool pairs);
    virtual void setModuleDataSource16(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                       bool fxSend, bool dca, bool muteGrp, const QByteArray& payload);
    virtual void setModuleDataSource32(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                       bool fxSend, bool dca, bool muteGrp, const QByteArray& payload);
    virtual void setModuleDataSource1Unchecked(int group, bool ch, bool stIn, bool fxRtn, bool mix,
                                               bool main, bool fxSend, bool dca, bool muteGrp,
                                               const QByteArray& payload, bool pairs);
    virtual void setModuleDataSource8(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                      bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                      bool pairs);
    virtual void setModuleDataSource8Signed(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                            bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                            bool pairs);
    virtual void setModuleDataSource8Unsigned(int group, bool ch, bool stIn, bool fxRtn, bool mix,
                                              bool main, bool fxSend, bool dca, bool muteGrp,
                                              const QByteArray& payload, bool pairs);

    // Plain arrays: entry k gets index k, no safe test.
    void setBits(int group, int count, const QByteArray& payload);
    void setSignedBytes(int group, int count, const QByteArray& payload);
    void setSignedBytes2(int group, int count, const QByteArray& payload);
    void setUnsignedBytes(int group, int count, const QByteArray& payload);
    void setInt16s(int group, int count, const QByteArray& payload);
    void setInt32s(int group, int count, const QByteArray& payload);
    void setByteString(int group, quint16 index, const QByteArray& payload);

    // ---- recall safe ----
    virtual void loadParameterSafe();
    bool parameterSafe(int category) const
    {
        return category >= 0 && category < kParamSafeCount && m_paramSafe[category];
    }
    virtual void updateModuleRecallSafe();
    virtual void updateAnalogInputRecallSafe();
    virtual void updateOnAirInhibit();
    void setAnalogInputBytes(int group, int count, const QByteArray& payload);
    void setAnalogInputBits(int group, int count, const QByteArray& payload);
    void applyRouterAssign(const QByteArray& payload, int bytesPerOutput, bool inputRouting,
                           bool outputRouting, bool insertRouting, bool portToPort, bool legacy);
    void setInputPortNames(const QByteArray& payload);
    void setOutputPortNames(const QByteArray& payload);

    // ---- per-group appliers ----
    void applyPhaseSw(const QByteArray& payload);
    void applyChannelNames(const QByteArray& payload);
    void applyOscAssign(const QByteArray& payload);
    void applyRecalledFxLibraryName(int unit, const QByteArray& payload);
    void applyFxUnitBytes(int group, const QByteArray& payload);
    void applyFxUnitLevels(int group, const QByteArray& payload);
    void applyFxUnitParams(int group, const QByteArray& payload);
    void applyAutoMixerChBytes(int group, const QByteArray& payload);
    void applyAutoMixerChPriority(int group, const QByteArray& payload);
    virtual void applyDcaAssign(int dca, const QByteArray& payload);
    virtual void applyMuteGroupAssign(int group, const QByteArray& payload);
    void applyLink(const QByteArray& payload, bool inputRouting, bool outputRouting);
    void applyBussFixed(const QByteArray& payload);
    void applySendLevels(int group, const QByteArray& payload);
    void applyLayerKeyAssign(const QByteArray& payload);
    void setMountedChannelGains(int group, int channel, const QByteArray& payload);
    void setMountedChannelBits(int group, int channel, const QByteArray& payload);
    void setRouterLocks(const QByteArray& payload, int bytesPerEntry, bool inputRouting, bool outputRouting,
                        bool insertRouting, bool legacy);
    void setInputRouterB(const QByteArray& payload);
    void setInputRoutingSwitch(const QByteArray& payload);

    // ---- texts and layers ----
    void setTextElements16(int group, int count, const QByteArray& payload);
    void setTextElements9(int group, int count, const QByteArray& payload);
    void setCustomLayerNames(const QByteArray& payload);
    void setCustomLayerAssign(int layer, const QByteArray& payload);

    qint32 fileDataVersion() const { return m_fileDataVersion; }
    bool sendFollowsChMuteSeen() const { return m_sendFollowsChMuteSeen; }

protected:
    // Reads one range payload; `width` is 1 (bits), 8, 16 or 32.
    void readRanges(int group, const bool selected[8], const QByteArray& payload,
                    int width, bool isSigned, bool pairs, bool checkSafe, bool fxSendByFxReturn);

    WvDataManager* m_dataManager;
    bool m_onAirTally = false;
    bool m_paramSafe[kParamSafeCount] = {};
    bool m_chSafe[40] = {};
    bool m_stInSafe[2] = {};
    bool m_fxRtnSafe[4] = {};
    bool m_mixSafe[22] = {};
    bool m_mainSafe[2] = {};
    bool m_fxSendSafe[4] = {};
    bool m_dcaSafe[8] = {};
    bool m_muteGroupSafe[8] = {};
    bool m_stageBoxSafe[64] = {};
    bool m_analogInputSafe[24] = {};
    bool m_dataXa16ToModelXa24 = false;
    bool m_dataXa24ToModelXa16 = false;
    bool m_oscInhibit = false;
    bool m_mixBusInhibit = false;
    qint32 m_fileDataVersion = 0;
    bool m_sendFollowsChMuteSeen = false;

    // ---- recall-safe preparation, after-walk steps and upgrade steps ----
public:
    virtual void resetState();
    virtual void upgradeDataVersion();
    virtual QByteArray formType() const;
    virtual bool acceptChunk(const QByteArray& tag);
    virtual void restoreRouterBackup(const QByteArray& block, int stride, bool olderForm);
    // Channel id of entry n of the module layout shared by names and memberships:
    // channels 0-47, stereo inputs, FX returns, mixes, main, DCAs, mute groups (93 entries).
    static int moduleEntryChid(int n);
    void updateQl16nAnalogInputRecallSafe();
    void updateQl16nAnalogInputRecallSafeSub(int routerInput);
    void validateLabelPorts();
    void clearDerivedMutes(quint16 first, quint16 count);
    void clearDerivedSolos(quint16 first, quint16 count);
    void clearDcaAndGroupMutes();
    void clearDcaSolos();
    void groupMuteDcaAMANECHA(quint16 chid, qint32 depth);
    void groupSoloAMANECHA(quint16 chid, qint32 depth);
    void rebuildGroupMutes();
    void rebuildGroupSolos();
    void applyFixedBusSends();
    void copyLinkedMixSends();
    void setDuckerDefaults();
    void copyStereoInputRightSide();
    void setAutoMixerDefaults();
    void setFxToFxDefaults();
    void resetInputRouting();
    void storeChannelName(int chid, const QString& name);
    bool analogInputSafe(int input) const { return input >= 0 && input < 24 && m_analogInputSafe[input]; }
    bool stageBoxSafe(int n) const { return n >= 0 && n < 64 && m_stageBoxSafe[n]; }
    bool oscInhibit() const { return m_oscInhibit; }
    bool mixBusInhibit() const { return m_mixBusInhibit; }

protected:
    QByteArray m_routerBackupV200;
    QByteArray m_routerBackup;
};
