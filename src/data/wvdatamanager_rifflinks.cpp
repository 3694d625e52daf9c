// Stereo links set by the RIFF readers: only the modules change here; the link
// list and the sends order are rebuilt by the reader's refresh.
#include "wvdatamanager.h"

#include <QDebug>

#include "did/wvdid.h"
#include "model/wvmodule.h"

int WvDataManager::setModulePairLinked(int chid, bool quiet)
{
    WvModule* left = moduleByChid(chid);
    WvModule* right = moduleByChid(chid + 1);
    if (!left || !right || left->chid() != chid || right->chid() != chid + 1) {
        qDebug() << "int WvDataManager::setModulePairLinked(int, bool)" << chid << "module not found.";
        return -1;
    }
    left->setParamQuiet(WvDid::KDID_Link, 1);
    right->setParamQuiet(WvDid::KDID_Link, 0);
    if (!quiet) {
        left->announceChange();
        right->announceChange();
    }
    return 0;
}

int WvDataManager::setModuleUnlinked(int chid, bool quiet)
{
    WvModule* module = moduleByChid(chid);
    if (!module || module->chid() != chid) {
        qDebug() << "int WvDataManager::setModuleUnlinked(int, bool)" << chid << "module not found.";
        return -1;
    }
    module->setParamQuiet(WvDid::KDID_Link, 0);
    if (!quiet)
        module->announceChange();
    return 0;
}
