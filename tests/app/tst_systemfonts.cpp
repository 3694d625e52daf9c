// The system's fonts held back until the first frame: only the application's
// own faces are listed before, and the fallbacks for scripts they lack work
// after, with the application's faces kept.
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include "app/systemfonts.h"
#include "qmlwarningguard.h"

namespace {
const QString kAppFonts = QStringLiteral(":/fonts/");
const QString kArabicLetter = QString(QChar(0x0628));

// The families that draw `text` when it is asked for in the application's face.
QStringList drawingFamilies(const QString& text)
{
    QTextLayout layout(text, QFont(QStringLiteral("Noto Sans"), 10, QFont::Bold));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::any_of(glyphs.begin(), glyphs.end(), [](quint32 g) { return g != 0; }))
            families.append(run.rawFont().familyName());
    }
    return families;
}
} // namespace

class TestSystemFonts : public QObject
{
    Q_OBJECT

    QList<int> ids;

private Q_SLOTS:
    void initTestCase()
    {
        if (!systemFontsDeferred())
            QSKIP("no fontconfig, or a configuration of the user's own: every font is listed at once");
        const QStringList files = QDir(kAppFonts).entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& file : files) {
            const int id = QFontDatabase::addApplicationFont(kAppFonts + file);
            QVERIFY2(id >= 0, qPrintable(file));
            ids.append(id);
        }
    }

    void onlyTheApplicationsFontsBeforeTheFirstFrame()
    {
        QSet<QString> own;
        for (int id : std::as_const(ids)) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            own.unite(QSet<QString>(families.begin(), families.end()));
        }
        // Qt's own generic names are the only others.
        const QSet<QString> generic = {QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                       QStringLiteral("Monospace")};
        const QStringList listed = QFontDatabase::families();
        for (const QString& family : listed)
            QVERIFY2(own.contains(family) || generic.contains(family), qPrintable(family));
        QVERIFY(listed.contains(QStringLiteral("Noto Sans")));
        QCOMPARE(drawingFamilies(QStringLiteral("16 dp")), QStringList{QStringLiteral("Noto Sans")});
        QVERIFY(drawingFamilies(kArabicLetter).isEmpty());
    }

    void systemFontsJoinWithTheApplicationsKept()
    {
        const int before = int(QFontDatabase::families().size());
        addSystemFonts(kAppFonts + QStringLiteral("NotoSans-Bold.ttf"));
        QVERIFY(!systemFontsDeferred());
        QVERIFY(QFontDatabase::families().size() > before);
        for (int id : std::as_const(ids))
            QVERIFY(!QFontDatabase::applicationFontFamilies(id).isEmpty());
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Noto Sans Mono")));
        QCOMPARE(drawingFamilies(QStringLiteral("16 dp")), QStringList{QStringLiteral("Noto Sans")});
        // Once more changes nothing.
        const int after = int(QFontDatabase::families().size());
        addSystemFonts(kAppFonts + QStringLiteral("NotoSans-Bold.ttf"));
        QCOMPARE(int(QFontDatabase::families().size()), after);
    }

    void fallbackDrawsWhatTheApplicationsFontsLack()
    {
        if (QFontDatabase::families(QFontDatabase::Arabic).isEmpty())
            QSKIP("no system font for Arabic here");
        const QStringList families = drawingFamilies(kArabicLetter);
        QCOMPARE(families.size(), 1);
        QVERIFY2(families.first() != QLatin1String("Noto Sans"), qPrintable(families.first()));
    }
};

int main(int argc, char** argv)
{
    QmlWarningGuard::install();
    deferSystemFonts();
    QGuiApplication app(argc, argv);
    TestSystemFonts tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QmlWarningGuard::finish(QmlWarningGuard::exec(&tc, argc, argv));
}

#include "tst_systemfonts.moc"
