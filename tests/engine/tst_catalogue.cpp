/*
 * Checks the sun-sign catalogue against fixed tables: the short fields of each sign, each prose
 * piece on its own, and each long text the catalogue returns as those pieces joined. The helpers
 * bytes and piece turn string views and literal arrays into QByteArray values of exact length.
 * fieldOf selects one of the three long texts of a profile, and nearLength keeps every text within
 * 5% of its written target. A joined text must equal its pieces concatenated either with nothing
 * or with a CRLF paragraph break at every join, and may contain no other line breaks.
 */
#include "SignProfile.h"
#include "SignProse.h"
#include "SunSign.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtTest>

#include <string_view>

using vuzo::SunSign;

namespace {

// Names the three long texts of a SignProfile so one data table can cover them all; Love selects
// the vuzoProfile member.
enum class Field { Positive, Negative, Love };

// Uses the view's size rather than a terminator, so the result holds exactly the viewed bytes.
QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Takes a character array by reference so that N is known. N - 1 drops the literal's terminating
// NUL, so a 728-byte array becomes 727 bytes. A plain pointer argument would not bind here.
template<std::size_t N>
QByteArray piece(const char (&text)[N])
{
    return QByteArray(text, static_cast<qsizetype>(N - 1));
}

// Returns a view into the profile, which stays valid only as long as the profile lives.
std::string_view fieldOf(const vuzo::SignProfile &profile, Field field)
{
    switch (field) {
    case Field::Positive:
        return profile.positiveTraits;
    case Field::Negative:
        return profile.negativeTraits;
    case Field::Love:
        return profile.vuzoProfile;
    }
    // Reached only for a value outside the three enumerators; the empty view then fails the length
    // check.
    return {};
}

// Texts are written to a target length; anything more than 5% off is a layout risk.
bool nearLength(qsizetype actual, int target)
{
    // Multiplying by 20 keeps the 5% test in integers. For target 727 the difference may be at
    // most 36, because 36 * 20 = 720 but 37 * 20 = 740, so lengths 691 to 763 pass.
    return qAbs(actual - target) * 20 <= target;
}

// Two CRLF pairs, four bytes: the only line-break sequence a joined text may contain.
const QByteArray kParagraphBreak("\r\n\r\n");

} // namespace

// Both enums become data columns, which Qt Test accepts only for declared metatypes.
Q_DECLARE_METATYPE(vuzo::SunSign)
Q_DECLARE_METATYPE(Field)

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void shortFields_data();
    void shortFields();
    void pieces_data();
    void pieces();
    void joinedTexts_data();
    void joinedTexts();
};

void TestCatalogue::shortFields_data()
{
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("day");
    QTest::addColumn<QByteArray>("compatibility");
    QTest::addColumn<QByteArray>("birthStone");
    QTest::addColumn<int>("picture");

    // The sign name serves both as the row tag and as the expected name.
    const auto row = [](SunSign sign, const char *name, const char *element, const char *number, const char *day,
                        const char *compatibility, const char *stone, int picture) {
        QTest::newRow(name) << sign << QByteArray(name) << QByteArray(element) << QByteArray(number) << QByteArray(day)
                            << QByteArray(compatibility) << QByteArray(stone) << picture;
    };
    // Picture numbers run 1 to 12 in enum order, and shortFields checks this against ordinal as
    // well as against the column.
    row(SunSign::Aries, "Aries", "Fire", "9", "Tuesday", "Leo and Sagittarius", "Diamond", 1);
    row(SunSign::Taurus, "Taurus", "Earth", "6", "Friday", "Capricorn and Virgo", "Emerald", 2);
    row(SunSign::Gemini, "Gemini", "Air", "5", "Wednesday", "Aquarius and Libra", "Agate", 3);
    row(SunSign::Cancer, "Cancer", "Water", "2", "Monday", "Pisces and Scorpio", "Pearl", 4);
    row(SunSign::Leo, "Leo", "Fire", "8 and 9", "Sunday", "Aries and Sagittarius", "Ruby", 5);
    row(SunSign::Virgo, "Virgo", "Earth", "3 and 5", "Wednesday", "Capricorn and Taurus", "Sapphire", 6);
    row(SunSign::Libra, "Libra", "Air", "6 and 9", "Friday", "Aquarius and Gemini", "Opal", 7);
    row(SunSign::Scorpio, "Scorpio", "Water", "2 and 4", "Tuesday", "Cancer and Pisces", "Topaz", 8);
    row(SunSign::Sagittarius, "Sagittarius", "Fire", "5 and 7", "Thursday", "Aries and Leo", "Turquoise", 9);
    row(SunSign::Capricorn, "Capricorn", "Earth", "8 and 2", "Saturday", "Taurus and Virgo", "Garnet", 10);
    row(SunSign::Aquarius, "Aquarius", "Air", "1 and 7", "Wednesday", "Taurus and Virgo", "Amethyst", 11);
    row(SunSign::Pisces, "Pisces", "Water", "2 and 6", "Friday", "Taurus and Virgo", "Aquamarine", 12);
}

void TestCatalogue::shortFields()
{
    QFETCH(SunSign, sign);
    // The catalogue entry is bound by const reference. Each QTEST compares a field with the named
    // column of the current row without a separate QFETCH.
    const vuzo::SignProfile &profile = vuzo::SunSignCatalogue(sign);

    QTEST(bytes(profile.sign), "name");
    QTEST(bytes(profile.element), "element");
    QTEST(bytes(profile.number), "number");
    QTEST(bytes(profile.day), "day");
    QTEST(bytes(profile.compatibility), "compatibility");
    QTEST(bytes(profile.birthStone), "birthStone");
    QTEST(profile.pictureNumber, "picture");
    // Ties pictureNumber to the enum position: Aries at ordinal 0 has picture 1, and Pisces at
    // ordinal 11 has picture 12.
    QCOMPARE(profile.pictureNumber, static_cast<int>(vuzo::ordinal(sign)) + 1);
}

// Every piece on its own: opening, target length, plain single-line ASCII, trailing blank.
void TestCatalogue::pieces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("targetLength");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<bool>("endsWithBlank");

    using namespace vuzo::prose;
    // Rows default to no trailing blank; only pieces passed blank must end in exactly one space.
    const auto row = [](const char *tag, const QByteArray &text, int length, const char *opening, bool blank = false) {
        QTest::newRow(tag) << text << length << QByteArray(opening) << blank;
    };
    constexpr bool blank = true;

    // Each row gives the piece's target length and the first words it must start with.
    row("Aries positive", piece(kAriesPositive), 727, "You may be pioneers in your fields");
    row("Aries negative", piece(kAriesNegative), 604, "You may be arrogant and domineering.");
    row("Taurus positive", piece(kTaurusPositive), 755, "You are patient and enduring in nature.");
    row("Taurus negative", piece(kTaurusNegative), 405, "You are very stubborn and inflexible.");
    row("Gemini positive", piece(kGeminiPositive), 745, "You are very adjusting in nature");
    row("Gemini negative", piece(kGeminiNegative), 526, "You are inconsistent in your performance.");
    row("Cancer positive", piece(kCancerPositive), 866, "You are very sensitive in nature");
    row("Cancer negative", piece(kCancerNegative), 609, "You are unstable and very unreliable.");
    row("Leo positive 1", piece(kLeoPositive1), 783, "You are leaders and have a magnetic personality.");
    row("Leo positive 2", piece(kLeoPositive2), 215, "You have a proud and dignified presence");
    row("Leo negative", piece(kLeoNegative), 646, "You have a violent temper.");
    row("Virgo positive", piece(kVirgoPositive), 513, "You are very modest by nature.");
    row("Virgo negative", piece(kVirgoNegative), 331, "Your need for neatness may make them fussy");
    row("Libra positive", piece(kLibraPositive), 717, "You are highly diplomatic individuals.");
    row("Libra negative", piece(kLibraNegative), 366, "You cannot take make decisions for themselves.");
    row("Scorpio positive", piece(kScorpioPositive), 702, "You are intense and strong willed people");
    row("Scorpio negative", piece(kScorpioNegative), 536, "You have a very short temper.");
    row("Sagittarius positive", piece(kSagittariusPositive), 874, "You are a happy go lucky lot");
    row("Sagittarius negative", piece(kSagittariusNegative), 378, "You may be too outspoken for your own");
    row("Capricorn positive", piece(kCapricornPositive), 732, "You are people with a traditional frame");
    row("Capricorn negative", piece(kCapricornNegative), 550, "You are very rigid in nature", blank);
    row("Aquarius positive", piece(kAquariusPositive), 754, "You are magnetic in nature");
    row("Aquarius negative", piece(kAquariusNegative), 655, "You do not make friends very easily");
    row("Pisces positive", piece(kPiscesPositive), 681, "You are very adjusting, friendly and good- natured");
    row("Pisces negative", piece(kPiscesNegative), 415, "You want people to sympathize with your personal");

    // Love pieces follow the same rules. Several end with a blank, which the joined texts keep at
    // their seams.
    row("Aries love 1", piece(kAriesLove1), 454, "When your partner is an Arian, it is like making love to a Tiger!");
    row("Aries love 2", piece(kAriesLove2), 653, "The person they love has to agree with their point of view");
    row("Taurus love 1", piece(kTaurusLove1), 439, "The Taurus lover is solid, dependable and above all, sensual!");
    row("Taurus love 2", piece(kTaurusLove2), 950, "The Taurean male/female like their lover to be honest");
    row("Gemini love 1", piece(kGeminiLove1), 397, "For people who are looking for wit and little sparks of joy",
        blank);
    row("Gemini love 2", piece(kGeminiLove2), 706, "A love affair with a Gemini requires great stamina", blank);
    row("Gemini love 3", piece(kGeminiLove3), 528, "Sex for a Gemini is more like a mental sport.");
    row("Cancer love", piece(kCancerLove), 542, "Cancerian lovers are highly emotional.");
    row("Leo love", piece(kLeoLove), 559, "Leo lovers are very passionate, both in mind and body.");
    row("Virgo love 1", piece(kVirgoLove1), 506, "The Virgo male/female often has a well-shaped body", blank);
    row("Virgo love 2", piece(kVirgoLove2), 551, "Once you can make a Virgo fall in love with you");
    row("Libra love 1", piece(kLibraLove1), 800, "Librans have an inherent craving for a partner");
    row("Libra love 2", piece(kLibraLove2), 667, "Librans simply revel in being in love.");
    row("Scorpio love 1", piece(kScorpioLove1), 371, "Scorpio has only one approach to the concept of love - passion.");
    row("Scorpio love 2", piece(kScorpioLove2), 674, "Moreover, the Scorpio individual is highly intuitive");
    row("Sagittarius love 1", piece(kSagittariusLove1), 615, "Sagittarians prime aim in the field of romance", blank);
    row("Sagittarius love 2", piece(kSagittariusLove2), 628, "However, at the start of a relationship");
    row("Capricorn love", piece(kCapricornLove), 687, "Despite their hardy and industrious nature, the Capricorn",
        blank);
    row("Aquarius love", piece(kAquariusLove), 596, "Aquarians tend to go slow with a methodical approach");
    row("Pisces love", piece(kPiscesLove), 711, "Pisceans love to stay in their dream world", blank);
}

void TestCatalogue::pieces()
{
    QFETCH(QByteArray, text);
    QFETCH(int, targetLength);
    QFETCH(QByteArray, opening);
    QFETCH(bool, endsWithBlank);

    // Compares a prefix of the opening's length, so the opening must match byte for byte from
    // offset 0.
    QCOMPARE(text.left(opening.size()), opening);
    QVERIFY2(nearLength(text.size(), targetLength),
             qPrintable(QStringLiteral("length %1, target %2").arg(text.size()).arg(targetLength)));

    // Printable ASCII only: no line breaks, tabs or other control characters inside a piece.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // char may be signed, so any byte from 0x80 up reads as negative and fails the lower bound
        // as well.
        const char c = text.at(i);
        // The uchar cast prints the raw byte as two hex digits, so 0xe9 shows as e9 rather than as
        // a negative number.
        QVERIFY2(c >= 0x20 && c <= 0x7e,
                 qPrintable(QStringLiteral("byte 0x%1 at offset %2").arg(uchar(c), 2, 16, QLatin1Char('0')).arg(i)));
    }

    // The flag must match exactly: a blank where none is wanted fails just as a missing one does.
    QCOMPARE(text.endsWith(' '), endsWithBlank);
    // Never more than one trailing blank, even where a blank is wanted.
    QVERIFY(!text.endsWith("  "));
}

// The texts the catalogue hands out: pieces joined in order, paragraph breaks only where wanted.
void TestCatalogue::joinedTexts_data()
{
    // seams lists byte sequences spanning a join, each of which must occur exactly once.
    // endsWithBlank follows the last piece.
    QTest::addColumn<SunSign>("sign");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<int>("paragraphBreaks");
    QTest::addColumn<int>("targetLength");
    QTest::addColumn<QByteArrayList>("seams");
    QTest::addColumn<bool>("endsWithBlank");

    using namespace vuzo::prose;
    const auto row = [](const char *tag, SunSign sign, Field field, const QByteArrayList &pieces, int breaks,
                        int length, const QByteArrayList &seams = {}, bool blank = false) {
        QTest::newRow(tag) << sign << field << pieces << breaks << length << seams << blank;
    };
    const auto P = Field::Positive;
    const auto N = Field::Negative;
    const auto L = Field::Love;
    constexpr bool blank = true;

    // Each joined target is the sum of its piece targets plus 4 per paragraph break. Aries love is
    // 454 + 653 + 4 = 1111, and Gemini love is 397 + 706 + 528 + 8 = 1639.
    row("Aries positive", SunSign::Aries, P, {piece(kAriesPositive)}, 0, 727);
    row("Aries negative", SunSign::Aries, N, {piece(kAriesNegative)}, 0, 604);
    row("Aries love", SunSign::Aries, L, {piece(kAriesLove1), piece(kAriesLove2)}, 1, 1111,
        {"\r\n\r\nThe person they love has to agree"});
    row("Taurus positive", SunSign::Taurus, P, {piece(kTaurusPositive)}, 0, 755);
    row("Taurus negative", SunSign::Taurus, N, {piece(kTaurusNegative)}, 0, 405);
    // Taurus love joins with nothing, so the first piece's closing full stop meets the next
    // capital directly, as the seam pins.
    row("Taurus love", SunSign::Taurus, L, {piece(kTaurusLove1), piece(kTaurusLove2)}, 0, 1389,
        {"general well being.The Taurean male/female"});
    row("Gemini positive", SunSign::Gemini, P, {piece(kGeminiPositive)}, 0, 745);
    row("Gemini negative", SunSign::Gemini, N, {piece(kGeminiNegative)}, 0, 526);
    // Both Gemini joins keep the blank that ends the earlier piece ahead of the break, so each
    // seam starts with a space.
    row("Gemini love", SunSign::Gemini, L, {piece(kGeminiLove1), piece(kGeminiLove2), piece(kGeminiLove3)}, 2, 1639,
        {" \r\n\r\nA love affair with a Gemini", " \r\n\r\nSex for a Gemini"});
    row("Cancer positive", SunSign::Cancer, P, {piece(kCancerPositive)}, 0, 866);
    row("Cancer negative", SunSign::Cancer, N, {piece(kCancerNegative)}, 0, 609);
    row("Cancer love", SunSign::Cancer, L, {piece(kCancerLove)}, 0, 542);
    // Joined with nothing; the seam checks only that the second piece's opening appears once.
    row("Leo positive", SunSign::Leo, P, {piece(kLeoPositive1), piece(kLeoPositive2)}, 0, 998,
        {"You have a proud and dignified presence"});
    row("Leo negative", SunSign::Leo, N, {piece(kLeoNegative)}, 0, 646);
    row("Leo love", SunSign::Leo, L, {piece(kLeoLove)}, 0, 559);
    row("Virgo positive", SunSign::Virgo, P, {piece(kVirgoPositive)}, 0, 513);
    row("Virgo negative", SunSign::Virgo, N, {piece(kVirgoNegative)}, 0, 331);
    // The blank before Once is the trailing blank of the first Virgo love piece, joined with
    // nothing.
    row("Virgo love", SunSign::Virgo, L, {piece(kVirgoLove1), piece(kVirgoLove2)}, 0, 1057,
        {" Once you can make a Virgo"});
    row("Libra positive", SunSign::Libra, P, {piece(kLibraPositive)}, 0, 717);
    row("Libra negative", SunSign::Libra, N, {piece(kLibraNegative)}, 0, 366);
    row("Libra love", SunSign::Libra, L, {piece(kLibraLove1), piece(kLibraLove2)}, 1, 1471,
        {"\r\n\r\nLibrans simply revel"});
    row("Scorpio positive", SunSign::Scorpio, P, {piece(kScorpioPositive)}, 0, 702);
    row("Scorpio negative", SunSign::Scorpio, N, {piece(kScorpioNegative)}, 0, 536);
    row("Scorpio love", SunSign::Scorpio, L, {piece(kScorpioLove1), piece(kScorpioLove2)}, 0, 1045,
        {"Moreover, the Scorpio individual"});
    row("Sagittarius positive", SunSign::Sagittarius, P, {piece(kSagittariusPositive)}, 0, 874);
    row("Sagittarius negative", SunSign::Sagittarius, N, {piece(kSagittariusNegative)}, 0, 378);
    row("Sagittarius love", SunSign::Sagittarius, L, {piece(kSagittariusLove1), piece(kSagittariusLove2)}, 1, 1247,
        {" \r\n\r\nHowever, at the start of a relationship"});
    row("Capricorn positive", SunSign::Capricorn, P, {piece(kCapricornPositive)}, 0, 732);
    row("Capricorn negative", SunSign::Capricorn, N, {piece(kCapricornNegative)}, 0, 550, {}, blank);
    row("Capricorn love", SunSign::Capricorn, L, {piece(kCapricornLove)}, 0, 687, {}, blank);
    row("Aquarius positive", SunSign::Aquarius, P, {piece(kAquariusPositive)}, 0, 754);
    row("Aquarius negative", SunSign::Aquarius, N, {piece(kAquariusNegative)}, 0, 655);
    row("Aquarius love", SunSign::Aquarius, L, {piece(kAquariusLove)}, 0, 596);
    row("Pisces positive", SunSign::Pisces, P, {piece(kPiscesPositive)}, 0, 681);
    row("Pisces negative", SunSign::Pisces, N, {piece(kPiscesNegative)}, 0, 415);
    row("Pisces love", SunSign::Pisces, L, {piece(kPiscesLove)}, 0, 711, {}, blank);
}

void TestCatalogue::joinedTexts()
{
    QFETCH(SunSign, sign);
    QFETCH(Field, field);
    QFETCH(QByteArrayList, pieces);
    QFETCH(int, paragraphBreaks);
    QFETCH(int, targetLength);
    QFETCH(QByteArrayList, seams);
    QFETCH(bool, endsWithBlank);

    // fieldOf's view points into the catalogue profile and is turned into a QByteArray at once.
    const QByteArray text = bytes(fieldOf(vuzo::SunSignCatalogue(sign), field));

    // Counts the four-byte breaks first. Once they are removed no CR or LF may remain, so any
    // stray single line break fails.
    QCOMPARE(text.count(kParagraphBreak), paragraphBreaks);
    QByteArray withoutBreaks = text;
    withoutBreaks.replace(kParagraphBreak, QByteArray());
    QVERIFY(!withoutBreaks.contains('\r'));
    QVERIFY(!withoutBreaks.contains('\n'));

    // Multi-piece texts use one kind of join throughout: a paragraph break or nothing at all.
    const bool paragraphs = paragraphBreaks > 0;
    // When any break exists it must sit at every join, so three pieces need exactly two breaks.
    if (paragraphs)
        QCOMPARE(qsizetype(paragraphBreaks), pieces.size() - 1);
    // A single-piece text must equal its piece exactly, since joining one element adds no
    // separator.
    QCOMPARE(text, pieces.join(paragraphs ? kParagraphBreak : QByteArray()));

    // Each seam must be found exactly once, and QVERIFY2 reports the seam text when it is not.
    for (const QByteArray &seam : seams)
        QVERIFY2(text.count(seam) == 1, seam.constData());

    // The same 5% window applies to the whole text, whose target already counts the break bytes.
    QVERIFY2(nearLength(text.size(), targetLength),
             qPrintable(QStringLiteral("length %1, target %2").arg(text.size()).arg(targetLength)));
    QCOMPARE(text.endsWith(' '), endsWithBlank);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
