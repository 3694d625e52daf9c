#pragma once

#include <QStringList>

#include "../data/sentcapture.h"
#include "app/processobjects.h"
#include "deletemanager.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "link/znetdatalink.h"
#include "model/wvblock.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"

// An offline console whose mailbox-0 writes are kept as "W dddd:iiii value".
struct ConsoleFixture {
    explicit ConsoleFixture(int screens = 2)
        : m(new WvDataManager(screens, nullptr))
    {
        m->link()->setOffline(true);
        m->setDisableOperation(false);
        m->flushReadRequests();
        sent = new SentCapture(m);
    }
    ~ConsoleFixture()
    {
        delete sent;
        deleteManager(m);
    }
    ConsoleFixture(const ConsoleFixture&) = delete;
    ConsoleFixture& operator=(const ConsoleFixture&) = delete;

    QStringList writes() const
    {
        QStringList out;
        for (const QString& t : sent->traces()) {
            if (t.startsWith(QLatin1String("W ")))
                out.append(t);
        }
        return out;
    }
    QStringList writesOf(const QString& did) const
    {
        return writes().filter(QStringLiteral("W ") + did + QLatin1Char(':'));
    }
    void clear() { sent->messages.clear(); }

    WvModule* module(int chid) const { return m->moduleByChid(chid); }
    int value(int chid, int did) const
    {
        int v = -12345;
        m->getModuleValue(chid, did, v);
        return v;
    }
    // Screen `screen` shows the given channels in its strips, all visible.
    void showStrips(int screen, const QList<int>& chids)
    {
        QList<QObject*> strips;
        for (int chid : chids) {
            WvModule* s = module(chid);
            s->setParam(WvDid::KDID_Visible, 1);
            strips.append(s);
        }
        m->blocks().at(m->blockIndexes().value(screen))->setBlock(strips);
    }
    // A local analog input with a preamp at `gain`, feeding channel chid.
    WvInputSource* localInput(int routerIn, int gain, int chid = -1)
    {
        WvInputSource* source = m->getInputSource(routerIn);
        auto* set = qobject_cast<WvDataSet*>(source->data());
        set->setValue(WvDid::KDID_AnalogGain, 1);
        set->setValue(WvDid::KDID_PreAmpGain, gain);
        if (chid >= 0)
            module(chid)->setInputSrc(source);
        return source;
    }
    int gainOf(int routerIn) const
    {
        auto* set = qobject_cast<WvDataSet*>(m->getInputSource(routerIn)->data());
        return set->value(WvDid::KDID_PreAmpGain);
    }

    WvDataManager* m;
    SentCapture* sent = nullptr;
};
