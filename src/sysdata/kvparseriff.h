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
    // Real images are under 40 KB and the 16-bit size field describes no more than 64 KB.
    static constexpr qint64 kMaxFileSize = 1 << 20;

    KvParseRiff(WvDataManager* manager, QObject* parent);
    ~KvParseRiff() override;

    // Reads the file and parses it; in the offline editor the simulator is told
    // around the parse. Failures are logged.
    void execParseRiffFile(const QString& path);
    // Parses an image held in memory. A request made while a parse runs (a reply
    // arriving while the walk processes events) is queued and runs after it.
    void execParseRiff(QByteArray& data);

    // The console's on-air tally when the parse was requested; with the inhibit
    // enabled it keeps the oscillator and mix-bus routing out of a recall.
    bool onAirTally() const { return m_onAirTally; }
    void setOnAirTally(bool on) { m_onAirTally = on; }

    // ---- virtual operations, in slot order ----
    virtual void resetState();
    virtual void makeDidParameter(int group, const QByteArray& payload);
    virtual void upgradeDataVersion();
    virtual QByteArray formType() const;
    virtual bool acceptChunk(const QByteArray& tag);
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
    // the per-group appliers
    virtual void applyPhaseSw(const QByteArray& payload);
    virtual void applyChannelNames(const QByteArray& payload);
    virtual void applyOscAssign(const QByteArray& payload);
    virtual void applyRecalledFxLibraryName(int unit, const QByteArray& payload);
    virtual void applyFxUnitBytes(int group, const QByteArray& payload);
    virtual void applyFxUnitLevels(int group, const QByteArray& payload);
    virtual void applyFxUnitParams(int group, const QByteArray& payload);
    virtual void applyAutoMixerChBytes(int group, const QByteArray& payload);
    virtual void applyAutoMixerChPriority(int group, const QByteArray& payload);
    virtual void applyDcaAssign(int dca, const QByteArray& payload);
    virtual void applyMuteGroupAssign(int group, const QByteArray& payload);
    virtual void applyLink(const QByteArray& payload, bool inputRouting, bool outputRouting);
    virtual void applyBussFixed(const QByteArray& payload);
    virtual void applySendLevels(int group, const QByteArray& payload);
    virtual void loadParameterSafe();
    virtual void updateModuleRecallSafe();
    // FX parameter memory ("V00E" to "V015").
    virtual void parseNamedChunk(const QByteArray& tag, const QByteArray& payload);
    virtual void restoreRouterBackup(const QByteArray& block, int stride, bool olderForm);

    // ---- decoding of one chunk ----
    // Applies one value as the console would have sent it; a value the data manager
    // does not take goes to the module of the index. The bank stores it in every case.
    bool setDest32(int group, quint16 index, int value);
    bool isModuleSafe(quint16 chid) const;

    // Plain arrays: entry k gets index k, no safe test.
    void setBits(int group, int count, const QByteArray& payload);
    void setSignedBytes(int group, int count, const QByteArray& payload);
    void setSignedBytes2(int group, int count, const QByteArray& payload);
    void setUnsignedBytes(int group, int count, const QByteArray& payload);
    void setInt16s(int group, int count, const QByteArray& payload);
    void setInt32s(int group, int count, const QByteArray& payload);
    void setByteString(int group, quint16 index, const QByteArray& payload);

    // ---- texts and layers ----
    void setTextElements16(int group, int count, const QByteArray& payload);
    void setTextElements9(int group, int count, const QByteArray& payload);
    void setCustomLayerNames(const QByteArray& payload);
    void setChannelName(int group, int chid, const QString& name);
    void setCustomLayerAssign(int layer, const QByteArray& payload);
    static int layerKeyValue16To24(int value);
    static int layerKeyValue24To16(int value);
    // Version-7 dynamics-1 key-in defaults for images of older data versions.
    void defaultDyn1KeyIn();

    // ---- recall safe and group fix-ups ----
    bool parameterSafe(int category) const
    {
        return category >= 0 && category < kParamSafeCount && m_paramSafe[category];
    }
    void updateAnalogInputRecallSafe();
    void updateQl16nAnalogInputRecallSafe();
    void updateQl16nAnalogInputRecallSafeSub(int routerInput);
    void updateOnAirInhibit();
    void setAnalogInputBytes(int group, int count, const QByteArray& payload);
    void setAnalogInputBits(int group, int count, const QByteArray& payload);
    void applyRouterAssign(const QByteArray& payload, int bytesPerOutput, bool inputRouting,
                           bool outputRouting, bool insertRouting, bool portToPort, bool legacy);
    void setInputPortNames(const QByteArray& payload);
    void setOutputPortNames(const QByteArray& payload);
    void validateLabelPorts();
    void clearDerivedMutes(quint16 first, quint16 count);
    void clearDerivedSolos(quint16 first, quint16 count);
    void clearDcaAndGroupMutes();
    void clearDcaSolos();
    void groupMuteDcaAMANECHA(quint16 chid, qint32 depth);
    void groupSoloAMANECHA(quint16 chid, qint32 depth);
    void rebuildGroupMutes();
    void rebuildGroupSolos();

    // ---- other appliers, after-walk and upgrade steps ----
    void applyLayerKeyAssign(const QByteArray& payload);
    void setMountedChannelGains(int group, int channel, const QByteArray& payload);
    void setMountedChannelBits(int group, int channel, const QByteArray& payload);
    void setRouterLocks(const QByteArray& payload, int bytesPerEntry, bool inputRouting, bool outputRouting,
                        bool insertRouting, bool legacy);
    void setInputRouterB(const QByteArray& payload);
    void setInputRoutingSwitch(const QByteArray& payload);
    void applyFixedBusSends();
    void copyLinkedMixSends();
    void setDuckerDefaults();
    void copyStereoInputRightSide();
    void setFxToFxDefaults();
    void resetInputRouting();
    void setAutoMixerDefaults();
    // Channel id of entry n of the module layout shared by names and memberships:
    // channels 0-47, stereo inputs, FX returns, mixes, main, DCAs, mute groups (93 entries).
    static int moduleEntryChid(int n);
    bool analogInputSafe(int input) const { return input >= 0 && input < 24 && m_analogInputSafe[input]; }
    bool stageBoxSafe(int n) const { return n >= 0 && n < 64 && m_stageBoxSafe[n]; }
    bool oscInhibit() const { return m_oscInhibit; }
    bool mixBusInhibit() const { return m_mixBusInhibit; }
    // Router sources the 16-fader model lacks (a negative value counts as above 470).
    static bool sourceMissingOnXa16(int source);
    // Sets a router output's source quietly and in the bank, then what the output feeds:
    // the channel or stereo-input half, or the tie line.
    void applyRouterOutput(int output, int source);

    qint32 fileDataVersion() const { return m_fileDataVersion; }
    bool sendFollowsChMuteSeen() const { return m_sendFollowsChMuteSeen; }
    bool dataXa16ToModelXa24() const { return m_dataXa16ToModelXa24; }
    bool dataXa24ToModelXa16() const { return m_dataXa24ToModelXa16; }
    bool parsing() const { return m_parsing; }
    // Raised while an offline model change loads its start-up data: the model change
    // refreshes everything itself afterwards, so the readers skip their refresh.
    static bool loadingStartupData() { return s_loadingStartupData; }
    static void setLoadingStartupData(bool on) { s_loadingStartupData = on; }

protected:
    // Reads one range payload; `width` is 1 (bits), 8, 16 or 32.
    void readRanges(int group, const bool selected[8], const QByteArray& payload,
                    int width, bool isSigned, bool pairs, bool checkSafe, bool fxSendByFxReturn);

    WvDataManager* m_dataManager;
    bool m_dataXa16ToModelXa24 = false;
    bool m_dataXa24ToModelXa16 = false;
    bool m_analogInputSafe[24] = {};
    bool m_stageBoxSafe[64] = {};
    bool m_paramSafe[kParamSafeCount] = {};
    bool m_chSafe[40] = {};
    bool m_stInSafe[2] = {};
    bool m_fxRtnSafe[4] = {};
    bool m_mixSafe[22] = {};
    bool m_mainSafe[2] = {};
    bool m_fxSendSafe[4] = {};
    bool m_dcaSafe[8] = {};
    bool m_muteGroupSafe[8] = {};
    bool m_onAirTally = false;
    bool m_oscInhibit = false;
    bool m_mixBusInhibit = false;
    qint32 m_fileDataVersion = 0;
    bool m_sendFollowsChMuteSeen = false;
    QByteArray m_routerBackupV200;
    QByteArray m_routerBackup;

private:
    struct Pending
    {
        QByteArray data;
        bool fromFile;
        bool onAirTally;
    };
    void parseFileData(QByteArray& data);
    void parseImage(QByteArray& data);
    void refreshAfterParse();
    void runPending();

    bool m_parsing = false;
    QList<Pending> m_pending;
    // setByteString's copy of the raw bytes, as large as the data manager's value buffer.
    QByteArray m_rawBytes;
    static inline bool s_loadingStartupData = false;
};
