#pragma once
// The fonts the application ships, so that texts measured in a test (name
// fitting, condensed faces) use the real faces instead of a system fallback.
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

inline void loadBuiltInFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}
