#include "systemfonts.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QString>

#ifdef AURIVOX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {
bool deferred = false;
}

bool systemFontsDeferred()
{
    return deferred;
}

#ifdef AURIVOX_HAVE_FONTCONFIG

void deferSystemFonts()
{
    if (deferred || qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_SYSROOT"))
        return;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // Asked of the new, empty configuration: asking of none would load the default one.
    FcChar8* file = FcConfigGetFilename(config, nullptr);
    QFile source(file ? QString::fromLocal8Bit(reinterpret_cast<const char*>(file)) : QString());
    if (file)
        FcStrFree(file);
    if (!source.open(QIODevice::ReadOnly)) {
        FcConfigDestroy(config);
        return;
    }
    // The system's configuration without its font folders; its includes (the
    // rules of conf.d, the user's own file) resolve as they do for the system.
    QString text = QString::fromUtf8(source.readAll());
    static const QRegularExpression folders(QStringLiteral("<dir\\b[^>]*(/>|>.*?</dir>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    text.remove(folders);
    const QByteArray xml = text.toUtf8();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue)
        || !FcConfigSetCurrent(config)) {
        qWarning() << "deferSystemFonts: fontconfig rules not loaded; listing every font";
        FcConfigDestroy(config);
        return;
    }
    FcConfigDestroy(config); // the current configuration holds its own reference
    deferred = true;
}

void addSystemFonts(const QString& anyFontFile)
{
    if (!deferred)
        return;
    deferred = false;
    FcConfig* full = FcInitLoadConfigAndFonts();
    if (!full || !FcConfigSetCurrent(full)) {
        qWarning() << "addSystemFonts: the system's fonts could not be listed";
        if (full)
            FcConfigDestroy(full);
        return;
    }
    FcConfigDestroy(full);
    if (anyFontFile.isEmpty())
        return;
    QFile font(anyFontFile);
    const int id = font.open(QIODevice::ReadOnly) ? QFontDatabase::addApplicationFontFromData(font.readAll()) : -1;
    if (id < 0 || !QFontDatabase::removeApplicationFont(id)) {
        qWarning() << "addSystemFonts: font list not renewed, no font file" << anyFontFile;
        return;
    }
    // Listed now, while the user looks at the screen, not at the next text laid out.
    QFontDatabase::families();
}

#else

void deferSystemFonts() {}

void addSystemFonts(const QString&) {}

#endif
