#pragma once

#include <QObject>

// Module, port and channel names and the name display choices.
class KvNames : public QObject
{
    Q_OBJECT
public:
    explicit KvNames(QObject* parent = nullptr);
    ~KvNames() override;

    int portNameSelect() const { return m_portNameSelect; }
    int moduleNameSelect() const { return m_moduleNameSelect; }

    // Store the display choice and queue the list update.
    void setPortNameSelect(int value);
    void setModuleNameSelect(int value);

Q_SIGNALS:
    void portNameSelectChanged(int value);
    void moduleNameSelectChanged(int value);

private:
    int m_portNameSelect = 0;
    int m_moduleNameSelect = 0;
};
