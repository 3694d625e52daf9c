#include "kvmultitrackrecorder.h"

KvMultiTrackRecorder::KvMultiTrackRecorder(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

KvMultiTrackRecorder::~KvMultiTrackRecorder() = default;

#define KV_MTR_SETTER(setter, T, member, signal) \
    void KvMultiTrackRecorder::setter(T value)   \
    {                                            \
        if (member == value)                     \
            return;                              \
        member = value;                          \
        Q_EMIT signal();                         \
    }
KV_MTR_SETTER(setMtrMode, bool, m_mtrMode, mtrModeChanged)
KV_MTR_SETTER(setVirtualRouting, bool, m_virtualRouting, virtualRoutingChanged)
KV_MTR_SETTER(setUndoRedoStatus, int, m_undoRedoStatus, undoRedoStatusChanged)
KV_MTR_SETTER(setProjectName, const QString&, m_projectName, projectNameChanged)
KV_MTR_SETTER(setEditedFileName, const QString&, m_editedFileName, editedFileNameChanged)
KV_MTR_SETTER(setSoundCheck, bool, m_soundCheck, soundCheckChanged)
#undef KV_MTR_SETTER

void KvMultiTrackRecorder::setTakeName(const QString& name)
{
    if (m_takeName != name) {
        m_takeName = name;
        Q_EMIT takeNameChanged();
    }
    const bool noTake = name == QLatin1String("- NO TAKE -")
                        || name == QLatin1String("- SD CARD ERROR -");
    if (m_isNoTake != noTake) {
        m_isNoTake = noTake;
        Q_EMIT isNoTakeChanged();
    }
}

void KvMultiTrackRecorder::setTakeList(const QList<ListEntry>& entries, bool replace)
{
    if (replace)
        m_takeList = entries;
    else
        m_takeList.append(entries);
    for (const ListEntry& e : std::as_const(m_takeList))
        Q_EMIT browseTakeChanged(e.id, e.num, e.name, e.time, e.protect);
}

void KvMultiTrackRecorder::setProjectList(const QList<ListEntry>& entries, bool replace)
{
    if (replace)
        m_projectList = entries;
    else
        m_projectList.append(entries);
    for (const ListEntry& e : std::as_const(m_projectList))
        Q_EMIT browseProjectChanged(e.id, e.num, e.name, e.time, e.protect);
}

void KvMultiTrackRecorder::setInPoint(const QList<int>& value)
{
    if (m_inPoint == value)
        return;
    m_inPoint = value;
    Q_EMIT inPointChanged();
}

void KvMultiTrackRecorder::setOutPoint(const QList<int>& value)
{
    if (m_outPoint == value)
        return;
    m_outPoint = value;
    Q_EMIT outPointChanged();
}

void KvMultiTrackRecorder::setInPoint_X(const QList<int>& value)
{
    if (m_inPoint_X == value)
        return;
    m_inPoint_X = value;
    Q_EMIT inPoint_XChanged();
}

void KvMultiTrackRecorder::setOutPoint_X(const QList<int>& value)
{
    if (m_outPoint_X == value)
        return;
    m_outPoint_X = value;
    Q_EMIT outPoint_XChanged();
}
