#include "app/zerrorlog.h"

#include "app/rootpath.h"

#include <QDir>

ZErrorLog::ZErrorLog(QObject* parent)
    : QObject(parent)
    , m_rootPath(aurivoxRootFolder())
{
    QDir().mkpath(m_rootPath);
    m_file.setFileName(m_rootPath + QStringLiteral("log.txt"));
    m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

ZErrorLog::~ZErrorLog()
{
    m_file.close();
}

void ZErrorLog::writeLine(QString line)
{
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8());
    m_file.write("\n");
    // Flushed per line: the process may end without closing the file.
    m_file.flush();
}
