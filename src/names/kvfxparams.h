#pragma once

#include <QList>
#include <QObject>
#include <QString>

// Effect-parameter texts of the four effect units.
class KvFxParams : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> libraryName READ libraryName NOTIFY libraryNameChanged)
    Q_PROPERTY(QList<QString> fxUnitList READ fxUnitList NOTIFY fxUnitListChanged)
public:
    static constexpr int kUnits = 4;

    explicit KvFxParams(QObject* parent = nullptr);
    ~KvFxParams() override;

    QList<QString> libraryName() const { return m_libraryName; }
    // Units of the eight positions of the effect type last given to setfxUnitList_app.
    QList<QString> fxUnitList() const { return m_fxUnitList; }
    Q_INVOKABLE void setfxUnitList_app(int fxType);
    // A position holds a parameter the entry panel edits: it has a fine step and is no drop-down.
    Q_INVOKABLE bool paramExist_app(int arg_type, int arg_pos_index) const;
    // The library entry last recalled into unit 0-3.
    void setLibraryName(int unit, const QString& name);
    // Stored 0-1 value of a displayed parameter value; while no tables are
    // loaded, the displayed value itself limited to 0..1.
    Q_INVOKABLE double getFxParamValue_app(double x, int fxType, int paramNo) const;
    // Display text of a parameter's stored 0-1 value; empty while no tables are loaded.
    Q_INVOKABLE QString doubleToText(double value, int fxType, int paramNo) const;
    // One encoder turn of `delta` detents on parameter `position` of an effect type,
    // on the 0..1 scale; 0 outside the table. Not limited: the caller limits the sum.
    static double encoderStep(bool fine, int delta, int fxType, int position);
    // The text the console shows for the parameter, as the entry panels show it.
    Q_INVOKABLE QString doubleToText_app(double value, int fxType, int paramNo) const
    {
        return doubleToText(value, fxType, paramNo);
    }

Q_SIGNALS:
    void libraryNameChanged();
    void fxUnitListChanged();

private:
    QList<QString> m_libraryName;
    QList<QString> m_fxUnitList;
};
