#pragma once

#include <QList>
#include <QObject>

class WvModule;

// The row of eight module slots that one screen shows for one fader layer. Holds
// references only; the modules belong to the module pool.
class WvBlock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> block READ block WRITE setBlock NOTIFY blockChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty WRITE setIsEmpty NOTIFY isEmptyChanged)
    Q_PROPERTY(QList<bool> meters READ meters WRITE setMeters NOTIFY metersChanged)
    Q_PROPERTY(QList<bool> sendsVisible READ sendsVisible NOTIFY sendsVisibleChanged)
public:
    static constexpr int kSlots = 8;

    // Raised by the data manager while it rebuilds the layers: new slot lists are
    // stored without announcing them until the rebuild is confirmed.
    static inline bool layerRebuilding = false;

    explicit WvBlock(QObject* parent = nullptr);
    ~WvBlock() override;

    QList<QObject*> block() const { return m_block; }
    bool isEmpty() const { return m_isEmpty; }
    QList<bool> meters() const { return m_meters; }
    QList<bool> sendsVisible() const { return m_sendsVisible; }

    // The module in slot n; null (after an "Index invalid" line) for n out of range.
    WvModule* module(int n) const;
    int layerKey() const { return m_layerKey; }

Q_SIGNALS:
    void blockChanged(QList<QObject*> block);
    void isEmptyChanged(bool isEmpty);
    void metersChanged(QList<bool> meters);
    void sendsVisibleChanged();

public Q_SLOTS:
    void setBlock(QList<QObject*> screen);
    bool setIsEmpty(bool isEmpty);
    void setMeters(QList<bool> meters);
    bool setLayerKey(int key);
    void updateBlock();

public:
    Q_INVOKABLE void setSendsVisible(int index, bool data);

private:
    QList<QObject*> m_block;
    bool m_isEmpty = true;
    int m_layerKey = -1;
    QList<bool> m_meters;
    QList<bool> m_sendsVisible;
};
