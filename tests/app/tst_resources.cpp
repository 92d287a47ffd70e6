/*
 * Checks that the four images are built in as Qt resources, decode to the expected format, size
 * and alpha, and are embedded byte for byte. Qt Test runs each data-driven slot once per row of
 * its _data partner. The last test also reads the originals under MFP_IMAGES_DIR, so that
 * directory must exist at run time.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QTest>

// The images reach the program only through the resource registration linked in from
// mfp_resources; nothing here registers them by hand.
class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void treeHoldsTheFourImages()
    {
        const QStringList expected{"kest.png", "phys.png", "tovi.jpg", "varu.jpg"};
        // entryList sorts by name, so the expected list must be alphabetical; an extra file fails
        // as surely as a missing one.
        QCOMPARE(QDir(":/images").entryList(QDir::Files, QDir::Name), expected);
    }

    void imageLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");

        QTest::newRow("first emblem")
            << ":/images/kest.png" << QByteArray("png") << QSize(200, 200) << true;
        QTest::newRow("second emblem")
            << ":/images/phys.png" << QByteArray("png") << QSize(200, 200) << false;
        // The reader calls this format "jpeg", whatever the file's suffix.
        QTest::newRow("first portrait")
            << ":/images/varu.jpg" << QByteArray("jpeg") << QSize(200, 260) << false;
        QTest::newRow("second portrait")
            << ":/images/tovi.jpg" << QByteArray("jpeg") << QSize(200, 260) << false;
    }

    void imageLoads()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, alpha);

        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.hasAlphaChannel(), alpha);
    }

    void imageIsStoredUncompressed_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"kest.png", "phys.png", "varu.jpg", "tovi.jpg"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void imageIsStoredUncompressed()
    {
        QFETCH(QString, name);

        const QResource resource(":/images/" + name);
        QVERIFY(resource.isValid());
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

        // The slash is joined to MFP_IMAGES_DIR at compile time, so the macro must expand to a
        // string literal.
        QFile source(QStringLiteral(MFP_IMAGES_DIR "/") + name);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // data() and size() describe the bytes as embedded; they can equal the file's only because
        // compression was ruled out above.
        const QByteArray stored(reinterpret_cast<const char*>(resource.data()),
                                static_cast<qsizetype>(resource.size()));
        QVERIFY(stored == source.readAll());
    }
};

QTEST_GUILESS_MAIN(ResourcesTest)
#include "tst_resources.moc"
