#include "zhardsim.h"

#include <QDebug>
#include <QFile>

#include "did/kvdidbank.h"

QString ZHardSim::snapshotTemplatePath(int nScreens)
{
    return nScreens == 2
        ? QStringLiteral(":/remoteresources/preset_library/snapshot/preset/XA16/P001_00_Initial Data.snp7")
        : QStringLiteral(":/remoteresources/preset_library/snapshot/preset/XA24/P001_00_Initial Data.snp7");
}

void ZHardSim::makeSnapshotRiff(int model, QByteArray& image)
{
    QFile file(snapshotTemplatePath(g_didbank ? g_didbank->nScreens() : 2));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "ERROR Fail to config file open ------------------" << file.fileName();
        return;
    }
    image = file.readAll();
    // Walk the template's chunks; only the model code is written so far, the
    // other payloads keep the template's values.
    int offset = 10;
    while (offset + 6 <= image.size()) {
        const int length = quint8(image[offset + 4]) | quint8(image[offset + 5]) << 8;
        const int payload = offset + 6;
        if (image.mid(offset, 4) == "MDLN" && payload + 4 <= image.size()) {
            for (int i = 0; i < 4; ++i)
                image[payload + i] = char(quint32(model) >> (8 * i));
        }
        offset = payload + length + (length & 1);
    }
}
