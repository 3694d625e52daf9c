#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>

#include "sysdata/kvparseriff.h"

// Reads an all-system-data image into the live state: every parameter, with the
// system-wide settings a snapshot does not carry. Nothing is recall-safe here;
// the network settings are taken only when the caller asks for them.
class WvParseAllSysData : public KvParseRiff
{
    Q_OBJECT
public:
    // A held-back function assignment: four little-endian words, w0 the function code.
    struct AssignRecord
    {
        quint32 group = 0;
        quint32 index = 0;
        QByteArray record;
    };

    WvParseAllSysData(WvDataManager* dataManager, bool includeNetworkSettings, QObject* parent);
    ~WvParseAllSysData() override;

    // The ten network groups, skipped while network settings are excluded.
    static const QSet<quint16> s_networkSettingGroups;

    bool includeNetworkSettings() const { return m_includeNetworkSettings; }
    const QList<AssignRecord>& inputAssignRecords() const { return m_inputAssignRecords; }
    const QList<AssignRecord>& outputAssignRecords() const { return m_outputAssignRecords; }

    // ---- the frame's virtual operations, replaced ----
    void resetState() override;
    void makeDidParameter(int group, const QByteArray& payload) override;
    void upgradeDataVersion() override;
    QByteArray formType() const override;
    bool acceptChunk(const QByteArray& tag) override;
    void setModuleDataSource1(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main, bool fxSend,
                              bool dca, bool muteGrp, const QByteArray& payload, bool pairs) override;
    void setModuleDataSource16(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main, bool fxSend,
                               bool dca, bool muteGrp, const QByteArray& payload) override;
    void setModuleDataSource32(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main, bool fxSend,
                               bool dca, bool muteGrp, const QByteArray& payload) override;
    void setModuleDataSource8(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main, bool fxSend,
                              bool dca, bool muteGrp, const QByteArray& payload, bool pairs) override;
    void setModuleDataSource8Signed(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                    bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                    bool pairs) override;
    void setModuleDataSource8Unsigned(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                      bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                      bool pairs) override;
    void applyDcaAssign(int dca, const QByteArray& payload) override;
    void applyMuteGroupAssign(int group, const QByteArray& payload) override;
    void loadParameterSafe() override;
    void updateModuleRecallSafe() override;
    void restoreRouterBackup(const QByteArray& block, int stride, bool olderForm) override;

    // ---- decoders of this class ----
    void applyRouterBlock(const QByteArray& block, int stride, bool olderForm);
    static void rewriteAssignRecord(QByteArray& record, quint32 w0, quint32 w1, quint32 w2, quint32 w3);
    void applyTalkbackSelectAssign(const QByteArray& payload);
    void applyTalkbackKeyAssignExt(const QByteArray& payload);
    void applyRecReadyInputMonitor(const QByteArray& payload);
    void applyPortNames(int group, int count, const QByteArray& payload);
    void applyWordStrings(const QByteArray& payload);
    void setTableValues(int group, const QByteArray& payload);

private:
    void holdBack(QList<AssignRecord>& list, int group, int count, const QByteArray& payload);
    void convertAndApplyRecords();
    void pairMonitorSources();
    // Reads ranges without any safe test; `dropped` ranges are only named on the debug output.
    void readUnchecked(const char* reader, int group, bool sel[8], std::initializer_list<int> dropped,
                       const QByteArray& payload, int width, bool isSigned, bool pairs);

    bool m_includeNetworkSettings;
    QList<AssignRecord> m_inputAssignRecords;
    QList<AssignRecord> m_outputAssignRecords;
};
