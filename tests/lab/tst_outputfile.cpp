// A file to replace takes its new content only when the copy's rename succeeds; a rename that
// fails is told, and neither the name nor the folder keeps anything of the copy.

#include "lab/outputs/outputfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class OutputFileTest : public QObject
{
    Q_OBJECT

private slots:
    void replacedWhole();
    void failedRenameIsTold_data();
    void failedRenameIsTold();
};

// The fixture's own check: where nothing gets in the way, the file takes the new content and
// no copy is left beside it.
void OutputFileTest::replacedWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.csv"));
    QVERIFY(write(path, "old\n"));
    QString standardOutputText;
    QTextStream standardOutput(&standardOutputText);
    OutputFile file(path, standardOutput);
    QCOMPARE(file.open(nullptr), QString());
    QCOMPARE(writeTogether({{&file, "new\n"}}), QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
}

// A name taken by a folder after the check before the run, as another program may do while the
// runs go: the copy is written, and its rename fails, for root as for anyone. The failure is
// told naming the file; a file written together with it keeps its old content, and neither
// name nor folder keeps a copy.
void OutputFileTest::failedRenameIsTold_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("alone") << false;
    QTest::newRow("with a picture written together") << true;
}

void OutputFileTest::failedRenameIsTold()
{
    QFETCH(bool, withPicture);
    QTemporaryDir folder;
    const QString csvPath = folder.filePath(QStringLiteral("out.csv"));
    const QString plotPath = folder.filePath(QStringLiteral("out.png"));
    QVERIFY(write(csvPath, "old\n") && write(plotPath, "old picture"));
    QString standardOutputText;
    QTextStream standardOutput(&standardOutputText);
    {
        OutputFile csv(csvPath, standardOutput);
        OutputFile plot(plotPath, standardOutput);
        QCOMPARE(csv.open(nullptr), QString());
        QCOMPARE(plot.open(nullptr), QString());
        QVERIFY(QFile::remove(csvPath));
        QVERIFY(QDir().mkdir(csvPath));
        QVector<OutputContent> contents{{&csv, "new\n"}};
        if (withPicture)
            contents.append({&plot, "new picture"});
        const QString error = writeTogether(contents);
        QVERIFY2(error.startsWith(QStringLiteral("cannot write %1: ").arg(csvPath)),
                 qPrintable(error));
    }
    QVERIFY(QFileInfo(csvPath).isDir());
    QVERIFY(QDir(csvPath).isEmpty());
    QFile picture(plotPath);
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QCOMPARE(picture.readAll(), QByteArray("old picture"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"out.csv", "out.png"}));
}

QTEST_GUILESS_MAIN(OutputFileTest)
#include "tst_outputfile.moc"
