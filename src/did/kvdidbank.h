#pragma once

#include "did/zhash1.h"
#include "did/zhash2.h"
#include "did/zhash4.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

struct FirmwareParam;
struct ParamDescriptor;

// The console's parameter memory for the offline editor: the current value of every
// registered DID address, by width class, plus the byte strings and the effect-parameter
// table. The simulator answers reads from it and applies writes to it.
class KvDidBank : public QObject
{
    Q_OBJECT
public:
    explicit KvDidBank(QObject* parent = nullptr);
    ~KvDidBank() override;

    // Model and registration
    void setNScreens(int n);
    void setKish(int k);
    int nScreens() const { return m_nScreens; }
    int kish() const { return m_kish; }
    bool isRegistering() const { return m_init_124hash; }

    // Lookups
    bool value(quint32 did, qint32& out) const;
    int widthClass(quint32 did) const;
    bool has1(quint32 did) const { return m_value_1byte.contains(did); }
    bool has2(quint32 did) const { return m_value_2byte.contains(did); }
    bool has4(quint32 did) const { return m_value_4byte.contains(did); }
    bool hasBytes(quint32 did) const { return m_value_bytes.contains(did); }
    int count1() const { return int(m_value_1byte.size()); }
    int count2() const { return int(m_value_2byte.size()); }
    int count4() const { return int(m_value_4byte.size()); }
    int countBytes() const { return int(m_value_bytes.size()); }

    // Byte strings
    const QByteArray* bytesValue(quint32 did) const;
    const QByteArray* findBytes(quint32 did) const;
    bool setBytes(quint32 did, const QByteArray& bytes);
    bool setExDanteBytes(quint16 did, quint16 index, const QByteArray& bytes);
    void setVersionInformation(int n, const QString& text);
    static QByteArray newZeroBytes(int n);
    static qint32 readInt32At(const QByteArray& bytes, int offset);

    // Effect parameters and stereo links
    void setFxParamTable(int n, const QByteArray& bytes);
    quint32 fxParam(int unit, int type, int param) const;
    bool mixLinkPartner(quint16 chid, quint16& partner) const;

    // Inserts
    bool setValueForBulk(quint32 did, qint32 value);
    bool setValueAt(quint16 did, quint16 index, qint32 value);
    bool setValue(quint16 did, quint16 index, qint32 value);
    void copyLinkedPair(quint16 chid);
    void copyAllLinkedPairs();
    int applyChannelItems(const QList<int>& dids, const QByteArray& items, quint16 chid);
    // Router sources from a block of 16-bit values, one per stride (not used by the app).
    void applyRouterBlock(const QByteArray& block, int offset, int stride, bool honourRecallSafe);
    static bool isBoolKindValue(int kind, quint8 value);

    // Read replies and bulk data
    void appendValue8(quint32 did, QByteArray& buffer, int& pos) const;
    void appendValue16(quint32 did, QByteArray& buffer, int& pos) const;
    void appendValue32(quint32 did, QByteArray& buffer, int& pos) const;
    int makedata_exread_custom(quint32 did, QByteArray& buffer, int& pos) const;
    int makedata_bulk(quint16 bulkDid, int index, QByteArray& buffer, int& pos) const;
    void readBytesInWvDataManager(const QByteArray& block, int pos, int size);
    static void appendInt32LE(QByteArray& buffer, int& pos, qint32 value);
    static qint32 readInt32LE(const QByteArray& block, int pos);
    static qint16 readInt16LE(const QByteArray& block, int pos);
    static QList<qint32> toInt32List(const QByteArray& bytes, int n);
    static QList<qint16> toInt16List(const QByteArray& bytes, int n);
    static QList<bool> toBitList(const QByteArray& bytes, int n);
    void buildSnapshotListItem(int n, QByteArray& buffer, int& pos) const;
    static bool isSnapshotListItem(quint16 did) { return did == 0xA026; }

    // Snapshot-list entries (forced writes)
    void setSnapshotListSize(int n);
    void forceInsert_snapshotName(int n, const QString& text);
    void forceInsert_snapshotComment(int n, const QString& text);
    void forceInsert_snapshotAttr(int n, const QString& text);
    void forceInsert_snapshotLock(int n, bool on);
    void forceInsert_snapshotEmpty(int n, bool on);
    void forceInsert_snapshotPreset(int n, bool on);
    void forceInsert_snapshotFuture(int n, bool on);

    // Firmware parameter tables (no bank state)
    static const FirmwareParam* parameterRow(quint16 did);
    static int parameterId(int did);
    static quint16 parameterGroup(int number);
    static QString parameterName(quint16 did);
    static quint32 parameterFlags(quint16 did);
    static bool isSnapshotParameter(quint16 did);
    static bool isAllSystemDataParameter(quint16 did);
    static bool isStoredIn(quint32 did, bool allSystemData);
    static const ParamDescriptor* parameterDescriptor(quint16 did);
    // The index set of an image chunk: its image layout (the reader's order where that
    // differs from the descriptor, or the layout of a row without one), else the descriptor.
    static const ParamDescriptor* imageChunkLayout(quint16 group);
    static bool didIndexFromPosition(int number, int position, int& index);
    static bool positionFromDidIndex(int number, int& position, int index);
    static const ParamDescriptor* descriptorByNumber(int number);
    static const ParamDescriptor* descriptorByNumberAnyTable(int number);

    ZHash1 zHash1;
    ZHash2 zHash2;
    ZHash4 zHash4;

    // Built-in channel-id lists (built once per process).
    static QList<quint16> chLinkLeft;
    static QList<quint16> chInputs;
    static QList<quint16> chChannelsFxReturnsMixes;
    static QList<quint16> chModules;
    static QList<quint16> chModulesDca;
    static QList<quint16> chAllModules;
    static QList<quint16> chInputSide;
    static QList<quint16> chSendSources;
    static QList<quint16> chChannelsMixesMain;
    static QList<quint16> chMixesMain;
    static QList<quint16> chFxReturnsMixes;
    static QList<quint16> chFxReturns;
    static QList<quint16> chMixes;
    static QList<quint16> chMixFxSends;
    static QList<quint16> chOutputsExtended;
    static QList<quint16> chSystem;
    static QList<quint16> chModulesAndSystem;
    static QList<quint16> chDcaMuteGroups;

Q_SIGNALS:
    void sig_hook_insert_value(uint arg_did, int arg_new_value, int arg_old_value);
    void sig_FxTypeChanged(int arg_new_fx_ch);

private:
    friend class ZHash1;
    friend class ZHash2;
    friend class ZHash4;

    static void buildChannelLists();
    void initByteStrings();
    void initValueHashes();
    void storeBytesInto(quint32 did, const QByteArray& src, bool zeroRest);
    void setSnapshotText(quint16 did, int n, int length, const QString& text, bool notify,
                         const char* op);
    void checkSnapshotIndex(int n, const char* op) const;
    void readBulkRecord(quint32 address, const char* payload, int avail);

    QHash<quint32, qint32> m_value_1byte;
    QHash<quint32, qint32> m_value_2byte;
    QHash<quint32, qint32> m_value_4byte;
    QHash<quint32, QByteArray> m_value_bytes;
    bool m_init_124hash = false;
    int m_nScreens = 2;
    int m_kish = 0;
    quint32 fxParamTable[4][12][8] = {};
};

// The process-wide bank; null until start-up (or the data manager) creates it.
extern KvDidBank* g_didbank;
// False while a library recall, a paste or a file read writes effect types.
extern bool g_fxTypeChangeNotify;
