#pragma once

#include <QObject>
#include <QString>

class QFileInfo;
class WvSnapShot;

// What a library or snapshot file's name tells: entry number, tag, name and
// whether this program can read the data version.
class WvFileNameInfo : public QObject
{
    Q_OBJECT
public:
    explicit WvFileNameInfo(QObject* parent = nullptr);
    WvFileNameInfo& operator=(const WvFileNameInfo& other);

    bool userBank = true;
    bool lock = false;
    quint8 number = 0;
    QString tag;
    QString name;
    QString fileName;
    bool newerVersion = false;

    // Always 0.
    int parse(const QFileInfo& info);
    bool isValid(const QString& extensionPrefix, const QString& wantedTag) const;
    void checkVersion(const QString& extension);
    // Fills a list entry from the parsed name: not empty, name, tag as attribute,
    // lock, file name and the newer-version flag as `future`.
    void applyTo(WvSnapShot* entry) const;
};
