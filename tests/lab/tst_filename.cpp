// File names as bytes: any bytes the system gives come back the same, valid UTF-8 reads as its
// text, and a message shows the bytes that are no UTF-8.

#include "lab/outputs/filename.h"

#include <QtTest>

// Each row's bytes become text through textOfBytes, and that one held string feeds both
// bytesOfText and shownName, so the way back and the displayed form are checked on the same value.
class FileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void bytesComeBack_data();
    void bytesComeBack();
};

void FileNameTest::bytesComeBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("results.csv") << "results.csv"
                           << "results.csv";
    QTest::newRow("Cyrillic") << QByteArray("\xd0\xbf\xd1\x80.csv") << "пр.csv"
                              << "пр.csv";
    QTest::newRow("beyond the basic plane")
        << QByteArray("\xf0\x9f\x98\x80.png") << QString::fromUtf8("\xf0\x9f\x98\x80.png")
        << QString::fromUtf8("\xf0\x9f\x98\x80.png");
    QTest::newRow("a Latin-1 byte") << QByteArray("bad\xff.csv") << QString() << "bad\\xff.csv";
    // 0xd0 opens a two-byte sequence, but the dot is no continuation byte, so 0xd0 alone is
    // escaped.
    QTest::newRow("a sequence cut short") << QByteArray("a\xd0.csv") << QString() << "a\\xd0.csv";
    // These three bytes would decode to U+D800, which UTF-8 forbids, so each is escaped by itself.
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xed\xa0\x80x") << QString() << "\\xed\\xa0\\x80x";
    // 0xc0 0xaf would decode to 0x2f, a slash.
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << QString() << "\\xc0\\xaf";
}

void FileNameTest::bytesComeBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const QString held = textOfBytes(bytes);
    QCOMPARE(bytesOfText(held), bytes);
    // A null text marks bytes that are not UTF-8.
    if (!text.isNull())
        QCOMPARE(held, text);
    QCOMPARE(shownName(held), shown);
}

QTEST_APPLESS_MAIN(FileNameTest)
#include "tst_filename.moc"
