#include "lab/text/labtext.h"

#include <QTranslator>
#include <QtTest>

class LabTextTest : public QObject
{
    Q_OBJECT

private slots:
    void countsTakeTheirNounsForm_data();
    void countsTakeTheirNounsForm();
};

void LabTextTest::countsTakeTheirNounsForm_data()
{
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<QString>("words");
    QTest::newRow("21") << 21LL << "красные: 21 диск и";
    QTest::newRow("22") << 22LL << "красные: 22 диска и";
    QTest::newRow("25") << 25LL << "красные: 25 дисков и";
    // Counts beyond an int, as the paths of a long run of a large gas are.
    QTest::newRow("3000000021") << 3000000021LL << "красные: 3000000021 диск и";
    QTest::newRow("3000000022") << 3000000022LL << "красные: 3000000022 диска и";
    QTest::newRow("4294967296") << 4294967296LL << "красные: 4294967296 дисков и";
}

// A count keeps its whole number in the text, and its last digits choose the noun's form.
void LabTextTest::countsTakeTheirNounsForm()
{
    QFETCH(qlonglong, count);
    QFETCH(QString, words);
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(MFP_LAB_RUSSIAN)));
    LabText::useTranslator(&russian);
    const QString text =
        LabText::tr("Speeds, %1: %n discs against the 2-D Maxwell distribution with sigma %2 m/s "
                    "from the energy shared evenly; %3\n",
                    nullptr, count)
            .arg(speciesName(Species::first));
    LabText::useTranslator(nullptr);
    QVERIFY2(text.contains(words), qPrintable(text));
}

QTEST_GUILESS_MAIN(LabTextTest)
#include "tst_labtext.moc"
