#include <QMetaEnum>
#include <QtTest>

#include "copy/wvmodulecopybase.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvlinks.h"
#include "model/wvrouter.h"
#include "qmlwarningguard.h"
#include "recorder/kvrecplay.h"
#include "recorder/kvrecwavenums.h"
#include "settings/kvslotsetting.h"
#include "settings/kvsyncclock.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsystemerrorinformation.h"
#include "view/wvviewmanager.h"

// Screens, saved files and the console protocol use these enum values as plain
// numbers, so a key that moves breaks them silently. The checks go through the
// meta-object, which is also how QML resolves the keys.
class TstEnums : public QObject
{
    Q_OBJECT

private:
    static const QMetaObject* metaObjectOf(const QByteArray& className)
    {
        static const QHash<QByteArray, const QMetaObject*> classes = {
            {"WvRouter", &WvRouter::staticMetaObject},
            {"WvChannels", &WvChannels::staticMetaObject},
            {"WvInputSource", &WvInputSource::staticMetaObject},
            {"WvLinks", &WvLinks::staticMetaObject},
            {"WvOscillatorSetting", &WvOscillatorSetting::staticMetaObject},
            {"KvSyncClock", &KvSyncClock::staticMetaObject},
            {"KvSlotSetting", &KvSlotSetting::staticMetaObject},
            {"WvSystemErrorInformation", &WvSystemErrorInformation::staticMetaObject},
            {"WvModuleCopyBase", &WvModuleCopyBase::staticMetaObject},
            {"KvRecPlay", &KvRecPlay::staticMetaObject},
            {"KvRecWavEnums", &KvRecWavEnums::staticMetaObject},
            {"WvViewManager", &WvViewManager::staticMetaObject},
        };
        return classes.value(className);
    }

    static QMetaEnum metaEnum(const QByteArray& className, const QByteArray& enumName)
    {
        const QMetaObject* mo = metaObjectOf(className);
        if (!mo)
            return {};
        const int index = mo->indexOfEnumerator(enumName.constData());
        return index < 0 ? QMetaEnum() : mo->enumerator(index);
    }

private slots:
    void keyValue_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("enumName");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("value");

        const struct {
            const char* cls;
            const char* en;
            const char* key;
            int value;
        } rows[] = {
            {"WvRouter", "OutputType", "KOUT_TYPE_USB", 0},
            {"WvRouter", "OutputType", "KOUT_TYPE_TIELINE", 11},
            {"WvRouter", "OutputType", "KOUT_TYPE_RECORDER", 12},
            {"WvRouter", "OutputType", "KOUT_TYPE_NONE", 13},
            {"WvChannels", "Type", "KTYPE_DCA", 6},
            {"WvChannels", "Type", "KTYPE_NoAsgn", 255},
            {"WvChannels", "Type", "KTYPE_ALL", 65535},
            {"WvChannels", "Channel", "KCHID_CH40", 39},
            {"WvChannels", "Channel", "KCHID_STIN2", 257},
            {"WvChannels", "Channel", "KCHID_FXRTN4", 515},
            {"WvChannels", "Channel", "KCHID_MIX01", 768},
            {"WvChannels", "Channel", "KCHID_MIX22", 789},
            {"WvChannels", "Channel", "KCHID_MainLR", 1024},
            {"WvChannels", "Channel", "KCHID_MainR", 1025},
            {"WvChannels", "Channel", "KCHID_FXSend4", 1283},
            {"WvChannels", "Channel", "KCHID_DCA8", 1543},
            {"WvChannels", "Channel", "KCHID_MuteGrp8", 1799},
            {"WvChannels", "Channel", "KCHID_STIN1L", 3840},
            {"WvChannels", "Channel", "KCHID_STIN2R", 3843},
            {"WvChannels", "Channel", "KCHID_NoAsgn", 65535},
            {"WvInputSource", "Type", "KTYPE_BLUETOOTH", 8},
            {"WvInputSource", "Type", "KTYPE_TALKBACK", 21},
            {"WvInputSource", "Type", "KTYPE_TIELINE", 23},
            {"WvLinks", "LinkStatus", "KLink_LinkPrev", 2},
            {"WvOscillatorSetting", "SignalType", "KTYPE_WHITE_NOISE", 2},
            {"WvOscillatorSetting", "SignalType", "KTYPE_NUM", 3},
            {"KvSyncClock", "AudioLockStatus", "Good", 7},
            {"KvSlotSetting", "SlotType", "None", 0},
            {"KvSlotSetting", "SlotType", "XRLA64", 4},
            {"KvSlotSetting", "SlotType", "XRJB16", 5},
            {"KvSlotSetting", "SlotType", "UNKNOWN", 9},
            {"WvSystemErrorInformation", "Type", "ALERT_REPORT_TYPE_NO_POPUP", 7},
            {"WvSystemErrorInformation", "Error", "MTR_NOT_CONTINUED", 43},
            {"WvSystemErrorInformation", "Error", "MTR_UNKNOWN_CAUTION", 100},
            {"WvSystemErrorInformation", "Error", "DP_AC_ERROR_DC_ERROR_CLEAR", 119},
            {"WvModuleCopyBase", "Type", "KTypeAfv", 8},
            {"WvModuleCopyBase", "State", "KStateRedo", 4},
            {"KvRecPlay", "BrowseModeEnum", "BrowseModeEnum_Rec", 1},
            {"KvRecPlay", "BrowseModeEnum", "BrowseModeEnum_PlayMove", 34},
            {"KvRecPlay", "CurrentMedia", "KMedia_USB", 1},
            {"KvRecPlay", "PlayMode", "PlayMode_RepeatSingle", 17},
            {"KvRecPlay", "MediaSelect", "MediaSelect_Sd", 1},
            {"KvRecWavEnums", "RecStatus", "RecStatus_Transition", 3},
            {"KvRecWavEnums", "NotifyType", "KNotify_RecRemainSec", 10},
            {"WvViewManager", "ViewType", "KMainView", 0},
            {"WvViewManager", "ViewType", "KEditOverviewView", 14},
            {"WvViewManager", "ViewType", "KKvRecPlayView", 25},
            {"WvViewManager", "ViewType", "KMeterView", 39},
            {"WvViewManager", "ViewType", "KLibraryModule_FxRtn", 55},
            {"WvViewManager", "ViewType", "KKvDanteIODeviceView", 60},
            {"WvViewManager", "ViewType", "KAfvTriggerSourceSelectView", 79},
            {"WvViewManager", "ViewType", "KStatusOutGrpSetupView", 90},
            {"WvViewManager", "ViewType", "KViewNum", 91},
        };
        for (const auto& r : rows)
            QTest::addRow("%s::%s", r.cls, r.key) << QByteArray(r.cls) << QByteArray(r.en) << QByteArray(r.key) << r.value;
    }

    void keyValue()
    {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, enumName);
        QFETCH(QByteArray, key);
        QFETCH(int, value);

        const QMetaEnum e = metaEnum(className, enumName);
        QVERIFY2(e.isValid(), "enum not registered with the meta-object system");
        bool ok = false;
        QCOMPARE(e.keyToValue(key.constData(), &ok), value);
        QVERIFY(ok);
    }

    // Enums that are walked or indexed by number must have no gaps.
    void contiguous_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("enumName");
        QTest::addColumn<int>("count");

        QTest::newRow("ViewType") << QByteArray("WvViewManager") << QByteArray("ViewType") << 92;
        QTest::newRow("OutputType") << QByteArray("WvRouter") << QByteArray("OutputType") << 14;
        QTest::newRow("InputSource::Type") << QByteArray("WvInputSource") << QByteArray("Type") << 24;
        QTest::newRow("Error") << QByteArray("WvSystemErrorInformation") << QByteArray("Error") << 120;
        QTest::newRow("SlotType") << QByteArray("KvSlotSetting") << QByteArray("SlotType") << 10;
        QTest::newRow("COPY::Type") << QByteArray("WvModuleCopyBase") << QByteArray("Type") << 9;
    }

    void contiguous()
    {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, enumName);
        QFETCH(int, count);

        const QMetaEnum e = metaEnum(className, enumName);
        QVERIFY(e.isValid());
        QCOMPARE(e.keyCount(), count);
        for (int i = 0; i < e.keyCount(); ++i)
            QCOMPARE(e.value(i), i);
    }

    // Every channel id is type << 8 | index, except the side names of MAIN and ST IN.
    void channelIdsMatchTheirKind()
    {
        const QMetaEnum channel = metaEnum("WvChannels", "Channel");
        QVERIFY(channel.isValid());
        QCOMPARE(channel.keyCount(), 95);
        const QHash<QByteArray, int> kindOfPrefix = {
            {"KCHID_CH", WvChannels::KTYPE_CH},         {"KCHID_STIN", WvChannels::KTYPE_STIN},
            {"KCHID_FXRTN", WvChannels::KTYPE_FXRTN},   {"KCHID_MIX", WvChannels::KTYPE_MIX},
            {"KCHID_MainLR", WvChannels::KTYPE_MainLR}, {"KCHID_FXSend", WvChannels::KTYPE_FXSend},
            {"KCHID_DCA", WvChannels::KTYPE_DCA},       {"KCHID_MuteGrp", WvChannels::KTYPE_MuteGrp},
        };
        int checked = 0;
        for (int i = 0; i < channel.keyCount(); ++i) {
            const QByteArray key = channel.key(i);
            const int chid = channel.value(i);
            QByteArray prefix = key;
            while (!prefix.isEmpty() && std::isdigit(static_cast<unsigned char>(prefix.back())))
                prefix.chop(1);
            if (!kindOfPrefix.contains(prefix))
                continue;
            const int number = key.mid(prefix.size()).toInt(); // 0 for KCHID_MainLR
            QVERIFY2(chid >> 8 == kindOfPrefix.value(prefix), key.constData());
            QVERIFY2((chid & 0xFF) == qMax(number, 1) - 1, key.constData());
            ++checked;
        }
        QCOMPARE(checked, 89); // every channel and bus with a module
    }
};

AURIVOX_TEST_APPLESS_MAIN(TstEnums)

#include "tst_enums.moc"
