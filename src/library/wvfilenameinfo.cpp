#include "wvfilenameinfo.h"

#include <QFileInfo>

#include "library/wvsnapshot.h"

WvFileNameInfo::WvFileNameInfo(QObject* parent)
    : QObject(parent)
{
}

WvFileNameInfo& WvFileNameInfo::operator=(const WvFileNameInfo& other)
{
    userBank = other.userBank;
    lock = other.lock;
    number = other.number;
    tag = other.tag;
    name = other.name;
    fileName = other.fileName;
    newerVersion = other.newerVersion;
    return *this;
}

int WvFileNameInfo::parse(const QFileInfo& info)
{
    const QString base = info.completeBaseName();
    if (userBank) {
        number = quint8(base.left(3).toUInt());
        lock = !info.permission(QFileDevice::WriteOwner);
    } else {
        number = quint8(base.left(4).mid(1).toUInt());
        lock = true;
    }
    const int first = base.indexOf(QLatin1Char('_'));
    const int second = first < 0 ? -1 : base.indexOf(QLatin1Char('_'), first + 1);
    if (second >= 0) {
        tag = base.mid(first + 1, second - first - 1);
        name = base.mid(second + 1);
    } else if (first >= 0) {
        tag = base.mid(first + 1);
        name = base;
    } else {
        tag = base;
        name = base;
    }
    fileName = info.fileName();
    return 0;
}

bool WvFileNameInfo::isValid(const QString& extensionPrefix, const QString& wantedTag) const
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    return !name.isEmpty() && fileName.size() > 10 && number <= 128 && suffix.startsWith(extensionPrefix)
        && (wantedTag.isEmpty() || wantedTag == tag);
}

void WvFileNameInfo::checkVersion(const QString& extension)
{
    if (extension == QLatin1String("snp")) {
        static const char* const readable[] = {"snp", "snp2", "snp3", "snp4", "snp5", "snp6", "snp7"};
        newerVersion = true;
        for (const char* ending : readable) {
            if (fileName.endsWith(QLatin1String(ending)))
                newerVersion = false;
        }
        return;
    }
    newerVersion = !fileName.endsWith(extension);
}

void WvFileNameInfo::applyTo(WvSnapShot* entry) const
{
    entry->setEmpty(false);
    entry->set_name(name);
    entry->setAttribute(tag);
    entry->setLock(lock);
    entry->setFileName(fileName);
    entry->setFuture(newerVersion);
}
