#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "model/wvmodule_signals_gen.inc"

class WvDataSet;

// One channel or bus module of the console, keyed by channel id. Parameters that
// screens bind to directly are members with their own change signal; every other
// parameter lives in the module's data set (the "module" property), announced by
// moduleChanged. The DID-keyed operations choose between the two.
class WvModule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* module READ module WRITE setModule NOTIFY moduleChanged)
    Q_PROPERTY(QObject* inputSrc READ inputSrc WRITE setInputSrc NOTIFY inputSrcChanged)
    Q_PROPERTY(QObject* inputSrcR READ inputSrcR WRITE setInputSrcR NOTIFY inputSrcRChanged)
    Q_PROPERTY(int routerIn READ routerIn WRITE setRouterIn NOTIFY routerInChanged)
    Q_PROPERTY(int chid READ chid WRITE setChid NOTIFY chidChanged)
    Q_PROPERTY(bool meter READ meter WRITE setMeter NOTIFY meterChanged)
#include "model/wvmodule_props_gen.inc"

public:
    explicit WvModule(QObject* parent = nullptr);
    ~WvModule() override;

    QObject* module() const { return m_module; }
    QObject* inputSrc() const { return m_inputSrc; }
    QObject* inputSrcR() const { return m_inputSrcR; }
    int routerIn() const { return m_routerIn; }
    int chid() const { return m_chid; }
    bool meter() const { return m_meter; }
    // KDID_ChColor of the data set; chColorChanged follows a moduleChanged that changed it.
    int chColor() const;

    // The module's data set (null only when "module" was set to another kind of object).
    WvDataSet* dataSet() const;

#include "model/wvmodule_access_gen.inc"

    // DID access. Member DIDs are written and read in their member (a bool member
    // reduces the value to 0/1); every other DID goes to the data set.
    // setParam: 1 for a member DID; 0 when the data set already held the value, else 1.
    int setParam(int did, int value);
    // Like setParam, but data-set values are stored without comparing or signalling; 1.
    int setParamQuiet(int did, int value);
    int param(int did) const;
    int paramWithDefault(int did, int defaultValue) const;
    void setDoubleValue(int did, double value);
    // NUL characters are removed before the text is compared and stored.
    void setStringValue(int did, const QString& value);

    // The 200 DIDs that live in members, FX-to-FX aliases included.
    static const QList<int>& memberDids();
    static bool isMemberDid(int did);

    // Data-set values of the send lists (index 0-21 MIX 1-22, 22-25 FX 1-4).
    Q_INVOKABLE int sendLevelCh(int index);
    Q_INVOKABLE int sendPanMixCh(int index);
    Q_INVOKABLE int sendPreMixCh(int index);
    Q_INVOKABLE int sendSwMixCh(int index);

    // Display text of the router input feeding the module; also refreshes KDID_AnalogGain.
    Q_INVOKABLE QString inputSource();
    // "M:1,2,4..." style text of the mute-group assignments.
    Q_INVOKABLE QString muteModule();
    Q_INVOKABLE int channelType();

    static QString defaultName(int chid, bool linked, bool linkedWithPrev);

    // Emits moduleChanged now, or once at the end of the open batch.
    void announceChange();
    // While a batch is open (first synchronisation, bulk applies) data-set changes are
    // announced once per module when the outermost batch ends. Batches nest.
    static void beginBatch();
    // announce false drops the pending announcements (their modules are going away).
    static void endBatch(bool announce = true);
    static bool batchOpen();

public Q_SLOTS:
    void setModule(QObject* module);
    void setInputSrc(QObject* src);
    void setInputSrcR(QObject* src);
    void setRouterIn(int routerIn);
    bool setChid(int chid);
    bool setMeter(bool meter);
    void updateModule();

Q_SIGNALS:
    void moduleChanged(QObject* module);
    void inputSrcChanged(QObject* src);
    void inputSrcRChanged(QObject* src);
    void routerInChanged(int routerIn);
    void chidChanged(int chid);
    void meterChanged(bool meter);
    WVMODULE_GEN_SIGNALS
    // Not a property: the property signals above are a fixed QML interface.
    void chColorChanged(int chColor);

private:
    bool writeMember(int did, int value);
    bool readMember(int did, int& value) const;
    int writeDataSet(int did, int value);
    void drawPreFlags();
    void emitModuleChanged(QObject* module);

    QPointer<QObject> m_module;
    QPointer<WvDataSet> m_set;
    QPointer<QObject> m_inputSrc;
    QPointer<QObject> m_inputSrcR;
    int m_routerIn = 0;
    int m_chid = 65535;
    bool m_meter = false;
    bool m_pending = false;
    int m_announcedColor = 0;
#include "model/wvmodule_fields_gen.inc"
};
