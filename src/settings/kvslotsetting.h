#pragma once

#include <QList>
#include <QObject>
#include <QString>

// An option-card slot of the console.
class KvSlotSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ typeInt NOTIFY typeChanged)
    Q_PROPERTY(int lastType READ lastTypeInt NOTIFY lastTypeChanged)
    Q_PROPERTY(bool madiIn READ madiIn NOTIFY madiInChanged)
    Q_PROPERTY(bool madiOutCh READ madiOutCh NOTIFY madiOutChChanged)
    Q_PROPERTY(bool madiOutFr READ madiOutFr NOTIFY madiOutFrChanged)
    Q_PROPERTY(bool madiEq READ madiEq NOTIFY madiEqChanged)
    Q_PROPERTY(bool danteAvailable READ danteAvailable NOTIFY danteAvailableChanged)
    Q_PROPERTY(QString madiFrame READ madiFrame NOTIFY madiFrameChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QList<bool> jb16Src READ jb16Src NOTIFY jb16SrcChanged)
    Q_PROPERTY(QList<int> jb16LockStatus READ jb16LockStatus NOTIFY jb16LockStatusChanged)
    Q_PROPERTY(QList<double> analogOutputAttenuator READ analogOutputAttenuator NOTIFY analogOutputAttenuatorChanged)
    Q_PROPERTY(int analogSelected READ analogSelected WRITE setAnalogSelected NOTIFY analogSelectedChanged)
    Q_PROPERTY(QList<int> jb16OperatingFrequency READ jb16OperatingFrequency NOTIFY jb16OperatingFrequencyChanged)
public:
    // Option-card type in a slot.
    enum SlotType {
        None = 0,
        XRKE64C = 1,
        reserved = 2,
        XRKE64F = 3,
        XRLA64 = 4,
        XRJB16 = 5,
        XRGH16Q = 6,
        XRWT32 = 7,
        XRVN21 = 8,
        UNKNOWN = 9,
    };
    Q_ENUM(SlotType)

    explicit KvSlotSetting(QObject* parent = nullptr);
    ~KvSlotSetting() override;

    // Plain properties: every write emits, changed or not.
    SlotType type() const { return m_type; }
    int typeInt() const { return int(m_type); }
    int lastTypeInt() const { return int(m_lastType); }
    void setType(SlotType type);
    SlotType lastType() const { return m_lastType; }
    void setLastType(SlotType type);
    bool madiIn() const { return m_madiIn; }
    void setMadiIn(bool on);
    bool madiOutCh() const { return m_madiOutCh; }
    void setMadiOutCh(bool on);
    bool madiOutFr() const { return m_madiOutFr; }
    void setMadiOutFr(bool on);
    bool madiEq() const { return m_madiEq; }
    void setMadiEq(bool on);
    bool danteAvailable() const { return m_danteAvailable; }
    void setDanteAvailable(bool on);
    QString madiFrame() const { return m_madiFrame; }
    void setMadiFrame(const QString& text);
    QString status() const { return m_status; }
    void setStatus(const QString& text);

    // Element writers: always emit the whole list; an index outside the list is ignored.
    QList<bool> jb16Src() const { return m_jb16Src; }
    void setJb16Src(int index, bool value);
    QList<int> jb16LockStatus() const { return m_jb16LockStatus; }
    void setJb16LockStatus(int index, int value);
    QList<double> analogOutputAttenuator() const { return m_analogOutputAttenuator; }
    // The group 0-3 of four outputs the slot page has marked.
    int analogSelected() const { return m_analogSelected; }
    void setAnalogSelected(int group)
    {
        if (group < 0 || group > 3 || group == m_analogSelected)
            return;
        m_analogSelected = group;
        Q_EMIT analogSelectedChanged();
    }
    void setAnalogOutputAttenuator(int index, double dB);
    QList<int> jb16OperatingFrequency() const { return m_jb16OperatingFrequency; }
    void setJb16OperatingFrequency(int index, int value);

Q_SIGNALS:
    void typeChanged(int type);
    void lastTypeChanged(int type);
    void madiInChanged(bool on);
    void madiOutChChanged(bool on);
    void madiOutFrChanged(bool on);
    void madiEqChanged(bool on);
    void danteAvailableChanged(bool on);
    void madiFrameChanged(QString text);
    void statusChanged(QString text);
    void jb16SrcChanged(QList<bool> list);
    void jb16LockStatusChanged(QList<int> list);
    void analogOutputAttenuatorChanged(QList<double> list);
    void analogSelectedChanged();
    void jb16OperatingFrequencyChanged(QList<int> list);

private:
    SlotType m_type = None;
    SlotType m_lastType = None;
    bool m_madiIn = false;
    bool m_madiOutCh = false;
    bool m_madiOutFr = false;
    bool m_madiEq = false;
    bool m_danteAvailable = false;
    QString m_madiFrame;
    QString m_status;
    QList<bool> m_jb16Src = QList<bool>(8, false);
    QList<int> m_jb16LockStatus = QList<int>(8, 0);
    QList<double> m_analogOutputAttenuator = QList<double>(16, 0.0);
    int m_analogSelected = 0;
    QList<int> m_jb16OperatingFrequency = QList<int>(8, 0);
};
