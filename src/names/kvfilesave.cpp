#include "kvfilesave.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>

KvFileSave::KvFileSave(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

KvFileSave::~KvFileSave() = default;

void KvFileSave::onStarted()
{
}

void KvFileSave::onFinished()
{
}

void KvFileSave::saveToFileAB(QString filePath, QString fileNameA, QString fileNameB, const QByteArray& arr)
{
    QDir().mkpath(filePath);
    for (const QString& name : {fileNameA, fileNameB}) {
        QSaveFile file(QDir(filePath).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(arr) != arr.size() || !file.commit())
            qDebug() << "saveToFileAB" << "ERROR file not written" << file.fileName();
    }
}
