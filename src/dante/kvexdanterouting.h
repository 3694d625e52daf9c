#pragma once

#include <QObject>

// One external-Dante routing entry of the console: the mount slot (0-3) and the
// device channel (0-15) that feed it, or -1 and -1.
class KvExDanteRouting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mountIndex READ mountIndex NOTIFY mountIndexChanged)
    Q_PROPERTY(int ch READ ch NOTIFY chChanged)
public:
    explicit KvExDanteRouting(QObject* parent = nullptr, int mountIndex = -1, int ch = -1);
    ~KvExDanteRouting() override;

    int mountIndex() const { return m_mountIndex; }
    void setMountIndex(int mountIndex);
    int ch() const { return m_ch; }
    void setCh(int ch);

Q_SIGNALS:
    void mountIndexChanged();
    void chChanged();

private:
    int m_mountIndex;
    int m_ch;
};
