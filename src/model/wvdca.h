#pragma once

#include <QList>
#include <QMap>
#include <QObject>

// Membership of one DCA (index 0-7 = DCA 1-8). Keeps the channel modules'
// dcaAsgnNN flags in step; the modules come from the owner's resource pool.
class WvDca : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasChild READ hasChild NOTIFY hasChildChanged)
public:
    WvDca(int index, QObject* parent);
    ~WvDca() override;

    int index() const { return m_index; }
    bool hasChild() const { return m_hasChild; }

    Q_INVOKABLE void insert(int chid, bool status);
    Q_INVOKABLE bool value(int chid) const { return m_table.value(chid, false); }
    Q_INVOKABLE QList<int> list() const;

Q_SIGNALS:
    void hasChildChanged();

private:
    void setModuleFlag(int chid, bool status);

    const int m_index;
    QMap<int, bool> m_table;
    bool m_hasChild = false;
};
