#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

class KvDidBank;

// One key-function record (user keys, GPIO outputs): function code and three
// parameters. Records read from the bank carry the console's function codes.
struct ZKeyFuncRecord
{
    quint32 func = 0;
    quint32 p1 = 0;
    quint32 p2 = 0;
    quint32 p3 = 0;
};

// The offline console simulator: answers every mailbox message when no
// console is connected, keeps the parameter bank up to date and announces
// what the simulated console changes on its own account.
class ZHardSim : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int sof_chid READ sof_chid WRITE setSof_chid NOTIFY sof_chidChanged)
    Q_PROPERTY(bool tb_slate READ tb_slate WRITE setTb_slate NOTIFY tb_slateChanged)
    Q_PROPERTY(bool rtb_slate READ rtb_slate WRITE setRtb_slate NOTIFY rtb_slateChanged)

public:
    static constexpr int kGpioOutCount = 40;
    static constexpr int kMaxMessageLength = 0x3FFF; // 14-bit mailbox length field

    explicit ZHardSim(QObject* parent = nullptr);
    ~ZHardSim() override;

    // The data manager's 8 DCA objects and 8 DCA-hierarchy objects.
    void setDcaLists(QList<QObject*>* dcas, QList<QObject*>* dcaHierarchies);

    // ---- the console link's road (zhardsim_link.cpp) ----
    // One outbound mailbox message in; replies and notifications are queued.
    void dispatcher(const uchar* message, int length);
    // Moves the oldest reply into currentReply(); returns how many replies the
    // queue held before (0: empty, currentReply() unchanged).
    int takeNextReply();
    const QByteArray& currentReply() const { return m_currentReply; }
    int replyQueueLength();
    void queueReply(const QByteArray& mailboxMessage);
    void resetForModel(int nScreens);
    void setConsoleAddress(const QString& address) { m_consoleAddress = address; }
    QString consoleAddress() const { return m_consoleAddress; }
    void setOfflineFlag(bool offline) { m_offline = offline ? 1 : 0; }
    bool isOffline() const { return m_offline != 0; }
    // While set (an offline model is running) the 50 ms tick steps the AFV engine.
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }
    void runAfvCycle();
    void tickGpioOutTimers();
    int dispatchedCount() const { return m_dispatchedCount; }
    // Messages held back until the dictionary and the bank are ready.
    int pendingCount() const { return int(m_pending.size()); }

    // ---- snapshot image (zhardsim_riff.cpp) ----
    // Replaces `image` by the preset snapshot template of the bank's model and
    // writes the model code (0 the 16-fader, 1 the 24-fader model) into it. A
    // template that cannot be opened leaves the image as it was.
    virtual void makeSnapshotRiff(int model, QByteArray& image);
    static QString snapshotTemplatePath(int nScreens);

    // ---- RIFF images of the running model (zhardsim_riff.cpp) ----
    // Replaces `image` by the template file and fills every chunk it can from
    // the bank; tags, lengths and the header stay as the template has them.
    void makeRIFF(int model, QByteArray& image, const QString& templatePath);
    void makeAllSysDataRiff(int model, QByteArray& image);
    static QString allSysDataTemplatePath(int nScreens);
    // FX parameter slot 0-7 of all 4 units x 12 types, 48 little-endian words at offset.
    void makeRiff_setFX(QByteArray& image, int offset, int slot) const;
    // The bank value of one DID as bytes (empty when the bank has no such DID).
    void getValue(QByteArray& out, quint32 didAddress) const;

    // ---- message builders (zhardsim_replies.cpp) ----
    int reply_0x71(const QByteArray& buffer, int n);
    int reply_0x65(const QByteArray& buffer, int n);
    int write_1byte_0x72(quint32 did, int value);
    int write_2byte_0x72(quint32 did, int value);
    int write_4byte_0x72(quint32 did, int value);
    // Copies the DID's registered byte count from data (available bytes given so
    // that a short record never reads past); returns the registered count.
    int write_custom_byte_0x72(quint32 did, const uchar* data, int available);
    int exwrite_1byte_0x71(quint32 did);
    int exwrite_2byte_0x71(quint32 did);
    int exwrite_4byte_0x71(quint32 did);
    int exwrite_custom_byte_0x71(quint32 did);
    // Announces the DID by the width of the bank store that holds it (2, 4, 1).
    void exwrite_auto_0x71(quint32 did);

    // ---- properties ----
    int sof_chid() const { return m_sof_chid; }
    void setSof_chid(int chid);
    bool tb_slate() const { return m_tb_slate; }
    bool rtb_slate() const { return m_rtb_slate; }
    void setTb_slate(bool on);
    void setRtb_slate(bool on);

    // ---- user-key LEDs (zhardsim_userkeys.cpp) ----
    void storeUserKeyLed(quint32 didAddress, int value);
    void setUserKeyLedStatus(int key, int status);
    void setUserKeyLedColor(int key, int colour);
    static int userKeyLedIndex(int key);
    void updateUserKeyLed(int key, const ZKeyFuncRecord& record);
    void refreshUserKeyLeds();
    void if_clear_status_color_userKey(int key, const ZKeyFuncRecord& record);
    void offline_userkey_action(quint32 kind, quint32 first, quint32 second, quint32 third);

    // ---- talkback (zhardsim_talkback.cpp) ----
    void dispatcher_tbTarget(uint targetId, uint value);
    void dispatcher_tbSw(uint index, uint value);
    void onTalkbackReset();

    // ---- monitor mute (zhardsim_monitor.cpp) ----
    void check_monitor_mute();
    quint8 monitorMuteResult(int monitor) const;

    // ---- group mute and solo (zhardsim_groups.cpp) ----
    void onGroupMuteChanged(uint channelId);
    void propagateGroupMute(uint groupId, int depth);
    void onGroupAssignChanged(uint groupId, uint memberId);
    void onDcaSoloChanged(uint channelId);
    void propagateDcaSolo(uint dcaId, int depth);
    void onDcaAssignSoloChanged(uint dcaId, uint memberId);
    void recomputeSoloState(uint channelId);
    void recomputeAllSoloStates();
    void groupSoloParent(uint channelId, bool dcaFlags[8], int depth);
    bool isGroupMember(uint groupId, uint memberId) const;

    // ---- GPIO outputs and fader start (zhardsim_gpio.cpp) ----
    int gpioOutLevel(int i) const;
    void updateGpioOutLevels();
    void userKeyGpioOut(int key, int state);
    void applyGpioOutAssign();
    void updateFaderStarted(uint channelId);
    void scanFaderStarted();
    void initFaderStartStates();
    void applyFaderStartEdges(uint channelId);
    void resetAutoMixerParams();

    // ---- audio follow video (zhardsim_afv.cpp) ----
    void afv_tirgger_source_emulation(int port, bool on);

    // Bus channel id (MIX 1-22, FX RTN 1-4) -> the send DID group towards it.
    static const QHash<quint16, quint16> s_sendLvlDidByBus;
    static const QHash<quint16, quint16> s_sendSwDidByBus;
    static const QHash<quint16, quint16> s_sendPreDidByBus;

Q_SIGNALS:
    void sof_chidChanged();
    void tb_slateChanged();
    void rtb_slateChanged();

public Q_SLOTS:
    void slot_FxTypeChanged(int arg_new_fx_ch);
    void slot_changeValue(uint did);
    void slot_hook_insert_value(uint arg_did, int arg_new_value, int arg_old_value);
    void slot_afvOfflineTriggerChanged(int i);

private:
    // Dispatcher parts (zhardsim_link.cpp, zhardsim_read.cpp, zhardsim_write.cpp).
    bool isReady(bool log);
    void retryPending();
    void dispatchNow(const QByteArray& message);
    void readRecords(const QByteArray& message, int pos, int end);
    // One write record at pos; returns the position after it, or -1 to end the walk.
    int writeRecord(const QByteArray& message, int pos, int end);
    void effects1Byte(quint16 group, quint16 index, int value);
    void effects2Byte(quint16 group, quint16 index, int value);
    void effects4Byte(quint16 group, quint16 index, int value);
    void effectsBytes(quint16 group, quint16 index);
    void linkWritten(quint16 index, int value);
    void setMountedDanteAssigns(int slot, bool ownIndex);
    void storeAndAnnounce(quint16 group, quint16 index, int value);
    void enqueue(QByteArray* message);
    void attachBank();
    void detachBank();
    // The stored value's own reaction; true when the GPIO levels and key LEDs are due.
    bool hookReaction(quint16 group, quint16 index, int newValue, int oldValue);
    void noteHookQueued() { ++m_hooksQueued; }

    QList<QObject*>* m_dcas = nullptr;
    QList<QObject*>* m_dcaHierarchies = nullptr;
    QMutex m_replyLock;
    QList<QByteArray*> m_replies;
    QByteArray m_currentReply;
    QString m_consoleAddress;
    int m_offline = 1;
    bool m_active = false;
    int m_dispatchedCount = 0;

    // Messages that arrived before the dictionary and the bank were ready, in order.
    QList<QByteArray> m_pending;
    bool m_retryArmed = false;

    QPointer<KvDidBank> m_bank;
    QMetaObject::Connection m_fxConnection;
    QMetaObject::Connection m_hookConnection;
    QMetaObject::Connection m_hookCountConnection;
    // Stores announced to slot_hook_insert_value and not yet delivered, and
    // whether one delivered before the last of them still owes a refresh.
    int m_hooksQueued = 0;
    bool m_hookRefreshDue = false;

    quint8 m_monitorMuteCheckPending = 0;
    quint8 m_monitorMuteResult[2] = {0, 0};

    int m_sof_chid = 0;
    bool m_tb_slate = false;
    bool m_rtb_slate = false;

    int m_gpioOutLevel[kGpioOutCount];
    int m_gpioOutCounter[kGpioOutCount];
    struct FaderStartRecord
    {
        quint16 channelId = 0xFFFF;
        quint8 type = 0;
    };
    FaderStartRecord m_faderStart[kGpioOutCount];
    // Per channel id of the fader-channel list: a fader-start / fader-stop edge seen.
    QHash<quint16, bool> m_faderStarted;
    QHash<quint16, bool> m_faderStopped;

    // ---- console-side logic: groups, monitors, talkback, user keys, GPIO ----
public:
    static constexpr int kUserKeyCount = 82;
    // A key's assignment record from the bank (console function code); zeros for
    // a key outside 0-81.
    static ZKeyFuncRecord userKeyRecord(int key);
    static ZKeyFuncRecord gpioOutRecord(int i);
    int userKeyColourSetting(int key) const;
    void setGpioOutLevel(int i, int level);
    int gpioOutCounter(int i) const;

private:
    // Stores a 1-byte value (not forced) and announces it.
    void store1AndAnnounce(quint16 group, quint16 index, int value);
    // The same, only when the stored value differs; true when written.
    bool change1(quint16 group, quint16 index, int value);
    void releaseMuteUnlessHeld(uint groupId, uint memberId);
    void releaseSoloUnlessHeld(uint groupId, uint memberId);
    void faderLevelEdge(quint16 channelId, int newLevel, int oldLevel);
    void muteEdge(quint16 channelId, int newMute, int oldMute);
    void userKeyAssignmentChanged(int key);
    void userKeyColourChanged(int key, int colour);
    bool showsAlternateColour(int key) const;
    bool governedByDca(int chid) const;
    void setTalkbackTargets(int mixFlag, int otherFlag, const char* routine, int line, uint value);

    // Group ids walked at each depth in the current propagation, so that
    // assignment rings cost a bounded number of steps.
    quint16 m_muteWalkSeen[10] = {};
    quint16 m_soloWalkSeen[10] = {};
    quint8 m_soloParentSeen[18] = {};
};
