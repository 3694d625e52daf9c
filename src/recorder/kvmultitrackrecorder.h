#pragma once

#include <QList>
#include <QObject>
#include <QString>

class WvDataManager;

// The multitrack recorder card: transport state, takes and projects.
class KvMultiTrackRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool mtrMode READ mtrMode WRITE setMtrMode NOTIFY mtrModeChanged)
    Q_PROPERTY(bool virtualRouting READ virtualRouting WRITE setVirtualRouting NOTIFY virtualRoutingChanged)
    Q_PROPERTY(int undoRedoStatus READ undoRedoStatus WRITE setUndoRedoStatus NOTIFY undoRedoStatusChanged)
    Q_PROPERTY(QString takeName READ takeName WRITE setTakeName NOTIFY takeNameChanged)
    Q_PROPERTY(bool isNoTake READ isNoTake NOTIFY isNoTakeChanged)
    Q_PROPERTY(QString projectName READ projectName WRITE setProjectName NOTIFY projectNameChanged)
    Q_PROPERTY(QString editedFileName READ editedFileName WRITE setEditedFileName NOTIFY editedFileNameChanged)
    Q_PROPERTY(bool soundCheck READ soundCheck WRITE setSoundCheck NOTIFY soundCheckChanged)
    Q_PROPERTY(QList<int> inPoint READ inPoint WRITE setInPoint NOTIFY inPointChanged)
    Q_PROPERTY(QList<int> outPoint READ outPoint WRITE setOutPoint NOTIFY outPointChanged)
    Q_PROPERTY(QList<int> inPoint_X READ inPoint_X WRITE setInPoint_X NOTIFY inPoint_XChanged)
    Q_PROPERTY(QList<int> outPoint_X READ outPoint_X WRITE setOutPoint_X NOTIFY outPoint_XChanged)
public:
    // One take or project of the browse lists.
    struct ListEntry {
        int id = 0;
        int num = 0;
        QString name;
        QString time;
        bool protect = false;
    };

    explicit KvMultiTrackRecorder(WvDataManager* manager, QObject* parent = nullptr);
    ~KvMultiTrackRecorder() override;

    bool mtrMode() const { return m_mtrMode; }
    void setMtrMode(bool on);
    bool virtualRouting() const { return m_virtualRouting; }
    void setVirtualRouting(bool on);
    int undoRedoStatus() const { return m_undoRedoStatus; }
    void setUndoRedoStatus(int status);
    QString takeName() const { return m_takeName; }
    // Also sets isNoTake for "- NO TAKE -" and "- SD CARD ERROR -".
    void setTakeName(const QString& name);
    bool isNoTake() const { return m_isNoTake; }
    QString projectName() const { return m_projectName; }
    void setProjectName(const QString& name);
    QString editedFileName() const { return m_editedFileName; }
    void setEditedFileName(const QString& name);
    bool soundCheck() const { return m_soundCheck; }
    void setSoundCheck(bool on);

    // Replaces the list (replace) or appends to it, then announces every entry
    // of the whole list.
    void setTakeList(const QList<ListEntry>& entries, bool replace);
    void setProjectList(const QList<ListEntry>& entries, bool replace);
    const QList<ListEntry>& takeList() const { return m_takeList; }
    const QList<ListEntry>& projectList() const { return m_projectList; }

    QList<int> inPoint() const { return m_inPoint; }
    void setInPoint(const QList<int>& value);
    QList<int> outPoint() const { return m_outPoint; }
    void setOutPoint(const QList<int>& value);
    QList<int> inPoint_X() const { return m_inPoint_X; }
    void setInPoint_X(const QList<int>& value);
    QList<int> outPoint_X() const { return m_outPoint_X; }
    void setOutPoint_X(const QList<int>& value);

Q_SIGNALS:
    void inPointChanged();
    void outPointChanged();
    void inPoint_XChanged();
    void outPoint_XChanged();
    void mtrModeChanged();
    void virtualRoutingChanged();
    void undoRedoStatusChanged();
    void takeNameChanged();
    void isNoTakeChanged();
    void projectNameChanged();
    void editedFileNameChanged();
    void soundCheckChanged();
    void notifyTakeListClear();
    void notifyProjectListClear();
    void browseTakeChanged(int id, int num, QString name, QString time, bool protect);
    void browseProjectChanged(int id, int num, QString name, QString time, bool protect);

private:
    WvDataManager* m_manager;
    bool m_mtrMode = false;
    bool m_virtualRouting = false;
    int m_undoRedoStatus = 0;
    QString m_takeName;
    bool m_isNoTake = false;
    QString m_projectName;
    QString m_editedFileName;
    bool m_soundCheck = false;
    QList<ListEntry> m_takeList;
    QList<ListEntry> m_projectList;
    QList<int> m_inPoint = {};
    QList<int> m_outPoint = {};
    QList<int> m_inPoint_X = {};
    QList<int> m_outPoint_X = {};

    // ==== members the data manager's system rows call ====
public:
    int meteringPoint() const { return m_meteringPoint; }
    // The input metering point the console keeps for the recorder's return.
    void restoreMeteringPoint(int point)
    {
        if (m_meteringPoint == point)
            return;
        m_meteringPoint = point;
        Q_EMIT meteringPointChanged();
    }
    // No recorder function keeps a user-key LED locally yet: nothing to refresh.
    void updateUserKeyLed() {}
Q_SIGNALS:
    void meteringPointChanged();
private:
    int m_meteringPoint = 0;
};
