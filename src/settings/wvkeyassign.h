#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One function assignment of a user key, the foot switch or a GPIO: the
// application's function number and its parameters.
class WvKeyAssign : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int keyFunc READ keyFunc WRITE setKeyFunc NOTIFY keyFuncChanged)
    Q_PROPERTY(QList<int> param READ param WRITE setParam NOTIFY paramChanged)
    Q_PROPERTY(QString funcParamString READ funcParamString WRITE setFuncParamString NOTIFY funcParamStringChanged)
public:
    explicit WvKeyAssign(QObject* parent = nullptr);
    ~WvKeyAssign() override;

    int keyFunc() const { return m_keyFunc; }
    void setKeyFunc(int func);
    QList<int> param() const { return m_param; }
    void setParam(const QList<int>& param);
    QString funcParamString() const { return m_funcParamString; }
    void setFuncParamString(const QString& text);
    // Function first, then the parameters; each emits only on a change.
    void setKeyFuncParam(int func, const QList<int>& param);

Q_SIGNALS:
    void keyFuncChanged(int func);
    void paramChanged(QList<int> param);
    void funcParamStringChanged(QString funcParamString);

private:
    int m_keyFunc = 0;
    QList<int> m_param = QList<int>(3, 0);
    QString m_funcParamString;
};
