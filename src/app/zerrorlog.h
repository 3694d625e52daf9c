#pragma once

#include <QFile>
#include <QObject>
#include <QString>

// Writes every log line to "log.txt" in the user's root folder; a new file per start.
class ZErrorLog : public QObject
{
    Q_OBJECT
public:
    explicit ZErrorLog(QObject* parent = nullptr);
    ~ZErrorLog() override;

    void writeLine(QString line);

private:
    QString m_rootPath;
    QFile m_file;
};
