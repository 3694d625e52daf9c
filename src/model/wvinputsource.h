#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class WvDataSet;

// Router inputs 0-470 (sources): the numbering's static operations, and per object the
// name, kind, number and pre-amp settings of one source in a DID-keyed value set.
class WvInputSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(int routerIn READ routerIn WRITE setRouterIn NOTIFY routerInChanged)
    Q_PROPERTY(bool instValid READ instValid WRITE setInstValid NOTIFY instValidChanged)
public:
    // int-based: any int may come in from QML or the console and must stay a valid value.
    enum Type : int {
        KTYPE_NONE = 0,
        KTYPE_ML = 1,
        KTYPE_ST_IN = 2,
        KTYPE_MEMORY_PLAYER = 3,
        KTYPE_USB = 4,
        KTYPE_AOIP = 5,
        KTYPE_SLOT1 = 6,
        KTYPE_SLOT2 = 7,
        KTYPE_BLUETOOTH = 8,
        KTYPE_INSSEND_CH = 9,
        KTYPE_INSSEND_MIX = 10,
        KTYPE_INSSEND_MAIN = 11,
        KTYPE_DIRECT_OUT = 12,
        KTYPE_MIX = 13,
        KTYPE_MAIN = 14,
        KTYPE_SOLO = 15,
        KTYPE_MONITOR1 = 16,
        KTYPE_MONITOR1_DIROUT = 17,
        KTYPE_MONITOR2 = 18,
        KTYPE_MONITOR2_DIROUT = 19,
        KTYPE_TALKBACK_EXT = 20,
        KTYPE_TALKBACK = 21,
        KTYPE_TALKBACK2_EXT = 22,
        KTYPE_TIELINE = 23,
    };
    Q_ENUM(Type)

    explicit WvInputSource(QObject* parent = nullptr);
    ~WvInputSource() override;

    Q_INVOKABLE static int getType(int routerIn);
    Q_INVOKABLE static QString getTypeStr(WvInputSource::Type type);
    Q_INVOKABLE static int getNumber(int routerIn);
    Q_INVOKABLE static int getRouterIn(WvInputSource::Type type, int number);
    Q_INVOKABLE static bool isNoAssign(int routerIn) { return routerIn == 0; }

    QObject* data() const { return m_data; }
    void setData(QObject* data);
    int routerIn() const { return m_routerIn; }
    void setRouterIn(int routerIn);
    bool instValid() const { return m_instValid; }
    void setInstValid(bool valid);

    // Name, analog flag, kind and number of router input n; emits nothing.
    void assignRouterIn(int routerIn);
    // Stores an integer in the value set and always emits dataChanged.
    Q_INVOKABLE void setParam(int did, int value);
    // Keeps the pre-amp gain in step with the console when the 20 dB pad is switched.
    void compensateGainForPad(bool oldPad, bool newPad);

    // The parameter-bank index of this source's pre-amp gain: number - 1, 65535 for none.
    quint16 preAmpBankIndex() const;

Q_SIGNALS:
    void dataChanged(QObject* data);
    void routerInChanged(int routerIn);
    void instValidChanged(bool valid);

private:
    WvDataSet* dataSet() const;

    QPointer<QObject> m_data;
    int m_routerIn = 0;
    bool m_instValid = false;
};
