#pragma once

#include <QObject>
#include <QString>

// Library and snapshot files; with type 0, bank 0, user 1 only the root folder.
class WvFileIO : public QObject
{
    Q_OBJECT
public:
    WvFileIO(QObject* parent, int type, int bank, int user);
    ~WvFileIO() override;

    // The user's root folder (Documents + "/Vantrel/AurivoxControl/root/", ends with "/").
    static QString rootFolder();

    QString rootPath;
};
