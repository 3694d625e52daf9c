#pragma once

#include <QObject>
#include <QString>

class WvDataManager;

// Writes name files on its own thread; work arrives by queued signal.
class KvFileSave : public QObject
{
    Q_OBJECT
public:
    explicit KvFileSave(WvDataManager* manager, QObject* parent = nullptr);
    ~KvFileSave() override;

public Q_SLOTS:
    void onStarted();
    void onFinished();
    // Writes the bytes to the two files A and B (both copies, so one survives a
    // crash mid-write).
    void saveToFileAB(QString filePath, QString fileNameA, QString fileNameB, const QByteArray& arr);

private:
    WvDataManager* m_manager;
};
