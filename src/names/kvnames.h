#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class KvPortName;
struct KvPortSources;

// Module-name lists by channel kind 0-7, lower line then upper line.
#define KV_NAMES_LISTS(X) \
    X(ch, 0, false) X(chUpper, 0, true) X(stin, 1, false) X(stinUpper, 1, true) X(fxRtn, 2, false) \
    X(fxRtnUpper, 2, true) X(mix, 3, false) X(mixUpper, 3, true) X(mainLR, 4, false) X(mainLRUpper, 4, true) \
    X(fxSend, 5, false) X(fxSendUpper, 5, true) X(dca, 6, false) X(dcaUpper, 6, true) X(muteGrp, 7, false) \
    X(muteGrpUpper, 7, true)
#define KV_NAMES_PROPERTY(n, kind, upper) Q_PROPERTY(QList<QObject*> n READ n NOTIFY n##Changed)
#define KV_NAMES_GETTER(n, kind, upper) QList<QObject*> n() const { return m_moduleNames[listIndex(kind, upper)]; }
#define KV_NAMES_SIGNAL(n, kind, upper) void n##Changed();

// Module, port and channel names and the name display choices.
class KvNames : public QObject
{
    Q_OBJECT
    KV_NAMES_LISTS(KV_NAMES_PROPERTY)
    Q_PROPERTY(QList<QObject*> inputPort READ inputPort CONSTANT)
    Q_PROPERTY(QList<QObject*> outputPort READ outputPort CONSTANT)
public:
    // Router inputs 0-470 and router outputs 0-426.
    static constexpr int kInputPorts = 471;
    static constexpr int kOutputPorts = 427;

    static constexpr int kKinds = 8;
    // Modules per channel kind 0-7.
    static constexpr int kKindCounts[kKinds] = {40, 2, 4, 22, 1, 4, 8, 8};

    explicit KvNames(QObject* parent = nullptr);
    ~KvNames() override;

    KV_NAMES_LISTS(KV_NAMES_GETTER)
    QList<QObject*> inputPort() const { return m_inputPorts; }
    QList<QObject*> outputPort() const { return m_outputPorts; }
    // One port's name object, null outside the list. Strips use these: reading a
    // whole list from QML builds a JS array of every port on each read.
    Q_INVOKABLE QObject* inputPortAt(int port) const { return m_inputPorts.value(port, nullptr); }
    Q_INVOKABLE QObject* outputPortAt(int port) const { return m_outputPorts.value(port, nullptr); }

    // The module's user and fixed names, read when the module announces a change.
    struct ModuleTexts {
        QObject* module = nullptr;
        std::function<QString()> userName;
        std::function<QString()> fixedName;
        std::function<int()> routerNo;
    };
    // Makes the lower and upper name objects of every module, once.
    void createModuleNames(const std::function<ModuleTexts(int chid)>& textsOf);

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
    // Every port starts following the stage-box sources; only the first call counts.
    void followPortSources(const KvPortSources& sources);

Q_SIGNALS:
    void portNameSelectChanged(int value);
    void moduleNameSelectChanged(int value);
    void moduleNameUpperSelectChanged(int value);
    void inputPortNamesChanged();
    void outputPortNamesChanged();
    KV_NAMES_LISTS(KV_NAMES_SIGNAL)
    // Folder, file A, file B and the bytes.
    void savePortNamesData(QString filePath, QString fileNameA, QString fileNameB, QByteArray arr);

private:
    static int listIndex(int kind, bool upper) { return kind * 2 + (upper ? 1 : 0); }
    void announceLists(bool upper);

    QList<QObject*> m_moduleNames[kKinds * 2];
    QList<QObject*> m_inputPorts;
    QList<QObject*> m_outputPorts;
    int m_portNameSelect = 0;
    int m_moduleNameSelect = 0;
    int m_moduleNameUpperSelect = 1;
    // The choices the lists were last shown with: the same choice again changes no name.
    int m_listsShownSelect = 0;
    int m_upperListsShownSelect = 1;
    QList<QString> m_inputPortNames;
    QList<QString> m_outputPortNames;
    std::unique_ptr<KvPortSources> m_portSources;
};
