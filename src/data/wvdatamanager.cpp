// Construction and the built-in fonts.
#include "wvdatamanager.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>

#include "app/processobjects.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kUserKeyLedCount = 82;
}

WvDataManager::WvDataManager(QObject* parent)
    : QObject(parent)
{
    // Never used at run time: a safe model so that the initialisation can run.
    m_numScreens = 2;
    construct();
}

WvDataManager::WvDataManager(int numScreens, QObject* parent)
    : QObject(parent)
{
    set_numScreens(numScreens);
    construct();
}

void WvDataManager::construct()
{
    g_dataManager = this;
    m_loadSetting = new WvLoadSetting(this);
    setGlobalLoadSetting(m_loadSetting);
    m_internalUserKeyLeds = QList<int>(kUserKeyLedCount, 0);
    m_rta = new WvRtaDataManager(this);
    connectLink();
    init();
}

WvDataManager::~WvDataManager() = default;

void WvDataManager::set_numScreens(int numScreens)
{
    m_numScreens = numScreens;
    if (!g_didbank)
        g_didbank = new KvDidBank;
    g_didbank->setNScreens(numScreens);
    if (numScreens == 2)
        modelPathWord = QStringLiteral("/XA16");
    else if (numScreens == 3)
        modelPathWord = QStringLiteral("/XA24");
    Q_EMIT numScreensChanged(numScreens);
}

void WvDataManager::loadApplicationFonts()
{
    const QString folder = QStringLiteral(":/fonts/");
    QDir dir(folder);
    if (!dir.exists())
        return;
    const QStringList names = dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                            QDir::Files, QDir::Unsorted);
    for (const QString& name : names)
        QFontDatabase::addApplicationFont(folder + name);
}
