#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "model/wvchannels.h"

// Shows a channel fader as the console does while DCAs act on it: the channel's own
// level plus the levels of every DCA governing it (nested DCAs included), as a fader
// position, dB value and text.
class WvDcaFaderUtil : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float dB READ dB NOTIFY dBChanged)
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool isZero READ isZero NOTIFY isZeroChanged)
    Q_PROPERTY(QList<QObject*> dca READ dca WRITE setDca NOTIFY dcaChanged)
    Q_PROPERTY(int ch READ ch WRITE setCh NOTIFY chChanged)
    Q_PROPERTY(int srcLevel READ srcLevel WRITE setSrcLevel NOTIFY srcLevelChanged)
    Q_PROPERTY(int dca1Level READ dca1Level WRITE setDca1Level NOTIFY dca1LevelChanged)
    Q_PROPERTY(int dca2Level READ dca2Level WRITE setDca2Level NOTIFY dca2LevelChanged)
    Q_PROPERTY(int dca3Level READ dca3Level WRITE setDca3Level NOTIFY dca3LevelChanged)
    Q_PROPERTY(int dca4Level READ dca4Level WRITE setDca4Level NOTIFY dca4LevelChanged)
    Q_PROPERTY(int dca5Level READ dca5Level WRITE setDca5Level NOTIFY dca5LevelChanged)
    Q_PROPERTY(int dca6Level READ dca6Level WRITE setDca6Level NOTIFY dca6LevelChanged)
    Q_PROPERTY(int dca7Level READ dca7Level WRITE setDca7Level NOTIFY dca7LevelChanged)
    Q_PROPERTY(int dca8Level READ dca8Level WRITE setDca8Level NOTIFY dca8LevelChanged)
    Q_PROPERTY(QList<QObject*> dcaHierarchy READ dcaHierarchy WRITE setDcaHierarchy NOTIFY
                   dcaHierarchyChanged)
public:
    static constexpr int kDcaCount = 8;
    static constexpr int kPositionCount = 1024;
    static constexpr int kMinusInf = -2400000;
    static constexpr int kTop = 100000;

    explicit WvDcaFaderUtil(QObject* parent = nullptr);
    ~WvDcaFaderUtil() override;

    // Fader law: level (1/10000 dB) of a fader position; clamped outside 0-1023.
    static int positionToLevel(int position);
    // Display text of a level, before outer blanks are removed.
    static QString levelText(int level);

    float dB() const { return m_dB; }
    int level() const { return m_level; }
    QString label() const { return m_label; }
    bool isZero() const { return m_isZero; }
    QList<QObject*> dca() const { return m_dca; }
    // A chid; QML gives -1 for "no channel", which the channel enum cannot hold.
    int ch() const { return m_ch; }
    int srcLevel() const { return m_srcLevel; }
    int dca1Level() const { return m_dcaLevel[0]; }
    int dca2Level() const { return m_dcaLevel[1]; }
    int dca3Level() const { return m_dcaLevel[2]; }
    int dca4Level() const { return m_dcaLevel[3]; }
    int dca5Level() const { return m_dcaLevel[4]; }
    int dca6Level() const { return m_dcaLevel[5]; }
    int dca7Level() const { return m_dcaLevel[6]; }
    int dca8Level() const { return m_dcaLevel[7]; }
    QList<QObject*> dcaHierarchy() const { return m_dcaHierarchy; }

    void setDca(const QList<QObject*>& dca);
    void setCh(int ch);
    void setSrcLevel(int level);
    void setDca1Level(int level) { setDcaLevel(0, level); }
    void setDca2Level(int level) { setDcaLevel(1, level); }
    void setDca3Level(int level) { setDcaLevel(2, level); }
    void setDca4Level(int level) { setDcaLevel(3, level); }
    void setDca5Level(int level) { setDcaLevel(4, level); }
    void setDca6Level(int level) { setDcaLevel(5, level); }
    void setDca7Level(int level) { setDcaLevel(6, level); }
    void setDca8Level(int level) { setDcaLevel(7, level); }
    void setDcaHierarchy(const QList<QObject*>& hierarchy);

    Q_INVOKABLE void app_update(int arg) { setSrcLevel(arg); }

Q_SIGNALS:
    void dBChanged(float dB);
    void levelChanged(int level);
    void labelChanged(QString label);
    void isZeroChanged(bool isZero);
    void dcaChanged();
    void chChanged();
    void srcLevelChanged();
    void dca1LevelChanged();
    void dca2LevelChanged();
    void dca3LevelChanged();
    void dca4LevelChanged();
    void dca5LevelChanged();
    void dca6LevelChanged();
    void dca7LevelChanged();
    void dca8LevelChanged();
    void dcaHierarchyChanged();

private:
    void setDcaLevel(int index, int level);
    int combinedLevel() const;
    void recompute();

    float m_dB = 0.0f;
    int m_level = 0;
    QString m_label;
    bool m_isZero = false;
    QList<QObject*> m_dca;
    int m_ch = 0;
    int m_srcLevel = 0;
    int m_dcaLevel[kDcaCount] = {};
    QList<QObject*> m_dcaHierarchy;
};
