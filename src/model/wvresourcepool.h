#pragma once

#include <QHash>
#include <QObject>

class WvModule;

// Creates, owns and finds the module of every channel and bus, plus the no-assign
// module that stands in for every id without a module of its own.
class WvResourcePool : public QObject
{
    Q_OBJECT
public:
    explicit WvResourcePool(QObject* parent = nullptr);
    ~WvResourcePool() override;

    // The ids that have a module, in creation order (65535 last).
    static const QList<int>& creationList();

    // The module of chid; the no-assign module for any id without one.
    WvModule* moduleByChid(int chid) const
    {
        if (WvModule* module = m_modules.value(chid))
            return module;
        return m_modules.value(kNoAssign);
    }

    int count() const { return int(m_modules.size()); }

    void setInputSrcAll(QObject* src);
    void setInputSrcRAll(QObject* src);
    // A console model change keeps every module and value.
    void reset() {}

private:
    static constexpr int kNoAssign = 65535;

    QHash<int, WvModule*> m_modules;
};
