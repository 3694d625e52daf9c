#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>

#include <functional>

class KvRtaReceiver;

// Which display holds an analyser for which channel (three slots at most), the
// console's analyser selection, the application's analyser switch and channel,
// and the band data the receiver fills.
class WvRtaDataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* receiver READ receiverObject CONSTANT)
    Q_PROPERTY(QList<QObject*> rtaData READ rtaData CONSTANT)
    Q_PROPERTY(QList<QObject*> dummyRta READ dummyRta CONSTANT)
    Q_PROPERTY(bool appRTAsw READ appRTAsw NOTIFY appRTAswChanged)
    Q_PROPERTY(QList<int> screenToRtaAssign READ screenToRtaAssign NOTIFY screenToRtaAssignChanged)
public:
    enum Lcd {
        NoAssign = -1,
        LcdL = 0,
        LcdC = 1,
        LcdR = 2,
        LcdApp = 3,
        Ember = 4,
        EmberA = 4,
        EmberB = 5,
        EmberC = 6,
    };
    Q_ENUM(Lcd)

    static constexpr int kSlots = 3;
    static constexpr int kNoChannel = 0xFFFF;

    // What the manager needs of the console link and the channel model.
    struct Console {
        std::function<void(quint32 address, int value)> sendUInt8;
        std::function<void(quint32 address, int value)> sendUInt16;
        std::function<void(quint32 address, const QByteArray& value)> sendBytes;
        // KDID_Link of the channel's module, 0 without one.
        std::function<int(int chid)> linkValue;
        // The channel is the right half of a stereo link.
        std::function<bool(int chid)> isLinkedRight;
    };

    explicit WvRtaDataManager(int screens, QObject* parent = nullptr);
    ~WvRtaDataManager() override;

    void setConsole(Console console) { m_console = std::move(console); }

    KvRtaReceiver* receiver() const { return m_receiver; }
    QObject* receiverObject() const;
    // Six analyser channels: entries 2k and 2k + 1 are the two channels of slot k.
    QList<QObject*> rtaData() const { return m_rtaData; }
    QList<QObject*> dummyRta() const { return m_dummyRta; }
    bool appRTAsw() const { return m_appRTAsw; }
    int appRtaSelect() const { return m_appRtaSelect; }
    QList<int> screenToRtaAssign() const;
    QList<int> rtaAssignList() const { return m_rtaAssignList; }
    QList<int> rtaAssignTable() const { return m_rtaAssignTable; }
    QList<int> rtaMeterIndexTable() const { return m_rtaMeterIndexTable; }

    // The left and right meter index of an analyser channel.
    QPair<int, int> meterIndexesOf(int chid) const;

    Q_INVOKABLE bool startRta(int lcd, int chid);
    Q_INVOKABLE void stopRta(int lcd);
    Q_INVOKABLE void setAppRtaSw(bool on);
    Q_INVOKABLE void setAppRtaSelect(int chid);
    Q_INVOKABLE void setRtaSw(int display, bool on);
    void applyAppRtaSelect(int chid);
    Q_INVOKABLE void clearBandsOfScreen(int lcd);
    void startReceiverTimer();
    void stopReceiverTimer();
    // A KDID_AppRtaSw record of the console: stored, not written back.
    void setAppRTAsw(bool on);

Q_SIGNALS:
    void appRtaIndexChanged(int index);
    void screenToRtaAssignChanged();
    void rtaMeterIndexTableChanged(uchar index, ushort chid);
    void appRTAswChanged();

private:
    void assignRtaSlot(int slot, int lcd, int chid);

    Console m_console;
    KvRtaReceiver* m_receiver;
    QList<QObject*> m_rtaData;
    QList<QObject*> m_dummyRta;
    QList<int> m_rtaAssignList;
    QList<int> m_rtaAssignTable = QList<int>(kSlots, NoAssign);
    QList<int> m_rtaMeterIndexTable = QList<int>(2 * kSlots, kNoChannel);
    int m_lastEmber = EmberC;
    int m_appRtaSelect = kNoChannel;
    bool m_appRTAsw = false;
};
