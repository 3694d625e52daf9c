#pragma once

#include <QList>
#include <QObject>

// One DCA's ancestors through DCA-to-DCA assignment: flag j is true when
// DCA j+1 governs this DCA.
class KvDcaHierarchy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<bool> dcaParent READ dcaParent WRITE setDcaParent NOTIFY dcaParentChanged)
public:
    explicit KvDcaHierarchy(QObject* parent = nullptr);
    ~KvDcaHierarchy() override;

    QList<bool> dcaParent() const { return m_dcaParent; }
    void setDcaParent(const QList<bool>& dcaParent);

Q_SIGNALS:
    void dcaParentChanged(QList<bool> dcaParent);

private:
    QList<bool> m_dcaParent;
};
