#include "Fonts.h"
#include "Glyphs.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QFont shaped(QFont font)
{
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace

class tst_Fonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::setTextWithoutShaping(); }
    void latinTextGlyphByGlyph_data();
    void latinTextGlyphByGlyph();
};

void tst_Fonts::latinTextGlyphByGlyph_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ligatures") << u"office affluent fjord"_s;
    QTest::newRow("kerning pairs") << u"AVATAR Wave To"_s;
    QTest::newRow("caption") << u"Vuzo Profile: Your Partner's Likes & Dislikes"_s;
}

// Every Latin character takes a glyph of its own, placed at the advance the font gives it
// alone: no ligature, no kerning, whatever the face would do when shaped.
void tst_Fonts::latinTextGlyphByGlyph()
{
    QFETCH(QString, text);
    const QFont font = QApplication::font();
    QVERIFY(font.styleStrategy() & QFont::PreferNoShaping);

    const QList<quint32> glyphs = glyphsOf(text, font);
    QCOMPARE(glyphs.size(), text.size());
    const QFontMetricsF metrics(font);
    qreal alone = 0;
    for (const QChar character : text)
        alone += metrics.horizontalAdvance(character);
    QCOMPARE(metrics.horizontalAdvance(text), alone);

    // The same text shaped differs where the face has ligatures or kerning pairs: the check
    // above would see the difference.
    const QList<quint32> shapedGlyphs = glyphsOf(text, shaped(font));
    if (shapedGlyphs == glyphs && QFontMetricsF(shaped(font)).horizontalAdvance(text) == alone)
        QSKIP("this machine's face sets the text the same shaped or not");
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
