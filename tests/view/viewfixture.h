#pragma once

#include <QStringList>
#include <QtGlobal>

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"
#include "debuglines.h"

// Puts visible modules into the layer blocks: block b slot n holds the
// channel chids[b * 8 + n] (65535 leaves the slot's module invisible).
inline void fillBlocks(WvDataManager& data, const QList<int>& chids, bool spill = false)
{
    QList<WvBlock*>& blocks = spill ? data.dcaSpillBlocks() : data.blocks();
    for (int b = 0; b < blocks.size(); ++b) {
        QList<QObject*> entries;
        for (int n = 0; n < 8; ++n) {
            const int i = b * 8 + n;
            if (i >= chids.size())
                break;
            WvModule* module = data.moduleByChid(chids.at(i));
            module->setParam(WvDid::KDID_Visible, chids.at(i) == 0xFFFF ? 0 : 1);
            entries.append(module);
        }
        blocks[b]->setBlock(entries);
    }
}
