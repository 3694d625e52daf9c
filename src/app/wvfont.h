#pragma once

#include <QObject>
#include <QString>

// The application's font families and styles, for the main window's QML.
class WvFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString fontStyle READ fontStyle CONSTANT)
    Q_PROPERTY(QString condfontFamily READ condfontFamily CONSTANT)
    Q_PROPERTY(QString condfontStyle READ condfontStyle CONSTANT)
    Q_PROPERTY(QString extCondfontFamily READ extCondfontFamily CONSTANT)
    Q_PROPERTY(QString extCondfontStyle READ extCondfontStyle CONSTANT)
public:
    explicit WvFont(QObject* parent = nullptr);
    ~WvFont() override;

    QString fontFamily() const { return QStringLiteral("Noto Sans"); }
    QString fontStyle() const { return QStringLiteral("Bold"); }
    QString condfontFamily() const { return QStringLiteral("Noto Sans"); }
    QString condfontStyle() const { return QStringLiteral("Condensed Bold"); }
    QString extCondfontFamily() const { return QStringLiteral("Noto Sans"); }
    QString extCondfontStyle() const { return QStringLiteral("ExtraCondensed Bold"); }
};
