#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Module, port and channel names and the name display choices.
class KvNames : public QObject
{
    Q_OBJECT
public:
    // Router inputs 0-470 and router outputs 0-426.
    static constexpr int kInputPorts = 471;
    static constexpr int kOutputPorts = 427;

    explicit KvNames(QObject* parent = nullptr);
    ~KvNames() override;

    int portNameSelect() const { return m_portNameSelect; }
    int moduleNameSelect() const { return m_moduleNameSelect; }

    // Store the display choice and queue the list update.
    void setPortNameSelect(int value);
    void setModuleNameSelect(int value);
    void setModuleNameUpperSelect(int value);
    int moduleNameUpperSelect() const { return m_moduleNameUpperSelect; }

    // Port names; ports outside the lists are ignored.
    void setInputPortName(int port, const QString& name);
    void setOutputPortName(int port, const QString& name);
    QString inputPortName(int port) const { return m_inputPortNames.value(port); }
    QString outputPortName(int port) const { return m_outputPortNames.value(port); }
    // Port names are not kept in files by this application.
    void savePortNames();

Q_SIGNALS:
    void portNameSelectChanged(int value);
    void moduleNameSelectChanged(int value);
    void moduleNameUpperSelectChanged(int value);
    void inputPortNamesChanged();
    void outputPortNamesChanged();
    // Folder, file A, file B and the bytes.
    void savePortNamesData(QString filePath, QString fileNameA, QString fileNameB, QByteArray arr);

private:
    int m_portNameSelect = 0;
    int m_moduleNameSelect = 0;
    int m_moduleNameUpperSelect = 0;
    QList<QString> m_inputPortNames;
    QList<QString> m_outputPortNames;
};
