#include "debugmessages.h"
#include "demonstration/demonstration.h"
#include "demonstration/particle.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <memory>

namespace {} // namespace

// Whatever is typed into a spin box, it holds a value of its range once the edit is over, and
// Start builds the run from exactly that value.
class SpinBoxInputTest : public QObject
{
    Q_OBJECT

private slots:
    void typedTextEndsInRange_data();
    void typedTextEndsInRange();
};

void SpinBoxInputTest::typedTextEndsInRange_data()
{
    // The edit ends with Enter, or with the click on Start that takes the focus away. A key
    // that would make the text no number or a number past the maximum is refused; a number
    // below the minimum or an empty field gives way to the value held before.
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byStart");
    QTest::addColumn<int>("expected");
    QTest::newRow("letters") << QByteArray("temperature") << "abc" << false << 1273;
    QTest::newRow("a valid number") << QByteArray("temperature") << "2500" << false << 2500;
    QTest::newRow("past the maximum") << QByteArray("temperature") << "5000" << false << 500;
    QTest::newRow("below the minimum") << QByteArray("temperature") << "0" << false << 1273;
    QTest::newRow("a sign") << QByteArray("temperature") << "-" << false << 1273;
    QTest::newRow("empty") << QByteArray("temperature") << "" << false << 1273;
    QTest::newRow("mass past 99") << QByteArray("mass_type_1") << "100" << false << 10;
    QTest::newRow("mass 0") << QByteArray("mass_type_2") << "0" << false << 2;
    QTest::newRow("radius 1") << QByteArray("radius_type_1") << "1" << false << 3;
    QTest::newRow("radius 11") << QByteArray("radius_type_1") << "11" << false << 3;
    QTest::newRow("radius 10") << QByteArray("radius_type_2") << "10" << false << 10;
    QTest::newRow("count with a letter")
        << QByteArray("num_particles_type_1") << "1e3" << false << 350;
    QTest::newRow("count 600") << QByteArray("num_particles_type_1") << "600" << false << 350;
    QTest::newRow("count 120") << QByteArray("num_particles_type_2") << "120" << false << 120;
    QTest::newRow("count 50, then Start")
        << QByteArray("num_particles_type_1") << "50" << true << 350;
    QTest::newRow("count 250, then Start")
        << QByteArray("num_particles_type_2") << "250" << true << 250;
    QTest::newRow("empty, then Start") << QByteArray("mass_type_1") << "" << true << 2;
}

void SpinBoxInputTest::typedTextEndsInRange()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, typed);
    QFETCH(bool, byStart);
    QFETCH(int, expected);
    const auto dialog = std::make_unique<Demonstration>(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* spinBox = dialog->findChild<QSpinBox*>(box);
    auto* start = dialog->findChild<QPushButton*>("btn_start");

    spinBox->setFocus();
    QTRY_VERIFY(spinBox->hasFocus());
    spinBox->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(spinBox, Qt::Key_Backspace);
    else
        QTest::keyClicks(spinBox, typed);
    QStringList messages;
    {
        const DebugMessages debug;
        if (!byStart)
            QTest::keyClick(spinBox, Qt::Key_Return);
        QTest::mouseClick(start, Qt::LeftButton);
        messages = debug.messages();
    }

    QCOMPARE(spinBox->value(), expected);
    QVERIFY(spinBox->value() >= spinBox->minimum() && spinBox->value() <= spinBox->maximum());
    QCOMPARE(spinBox->text(), QString::number(expected) + spinBox->suffix());

    // The run, from what the boxes hold.
    const auto value = [&](const char* name) {
        return dialog->findChild<QSpinBox*>(name)->value();
    };
    const int countFirst = value("num_particles_type_1");
    QCOMPARE(dialog->runParticleCount(), countFirst + value("num_particles_type_2"));
    const Particle* discs = dialog->runParticles();
    QCOMPARE(discs[0].mass, double(value("mass_type_1")));
    QCOMPARE(discs[0].radius, double(value("radius_type_1")));
    QCOMPARE(discs[countFirst].mass, double(value("mass_type_2")));
    QCOMPARE(discs[countFirst].radius, double(value("radius_type_2")));
    // The red speed scale, (T k / m u) to the power 1/4, is the one figure the temperature gives.
    const double scale = std::pow(
        value("temperature") * 1.380648813e-23 / (value("mass_type_1") * 1.66053878283e-27), 0.25);
    // Enter also presses the dialog's default button, Start, after the edit is over.
    QCOMPARE(messages, QStringList(byStart ? 1 : 2, QString::number(scale) + ' '));
}

QTEST_MAIN(SpinBoxInputTest)
#include "tst_spinboxinput.moc"
