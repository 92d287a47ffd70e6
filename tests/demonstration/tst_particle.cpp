#include "demonstration/particle.h"

#include <QTest>

#include <algorithm>
#include <cmath>

class ParticleTest : public QObject
{
    Q_OBJECT

private slots:
    void setRadiusSizesTheSquareOnly();
    void velocityFollowsAngleAndSpeed_data();
    void velocityFollowsAngleAndSpeed();
};

void ParticleTest::setRadiusSizesTheSquareOnly()
{
    Particle p;
    p.setRect(1, 2, 3, 4);
    p.setRadius(3);
    QCOMPARE(p.radius, 3.0);
    QCOMPARE(p.width, 6.0);
    QCOMPARE(p.height, 6.0);
    QCOMPARE(p.rect(), QRectF(1, 2, 3, 4));
}

void ParticleTest::velocityFollowsAngleAndSpeed_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("vx");
    QTest::addColumn<double>("vy");

    QTest::newRow("along x") << 0.0 << 5.0 << 5.0 << 0.0;
    // pi is not exact in double: cos of the converted 90 degrees is about 6.1e-17.
    QTest::newRow("along y") << 90.0 << 5.0 << 5 * 6.123233995736766e-17 << 5.0;
    QTest::newRow("backwards") << 180.0 << 2.0 << -2.0 << 2 * 1.2246467991473532e-16;
    QTest::newRow("diagonal") << 45.0 << 2.0 << std::sqrt(2.0) << std::sqrt(2.0);
    QTest::newRow("at rest") << 30.0 << 0.0 << 0.0 << 0.0;
}

void ParticleTest::velocityFollowsAngleAndSpeed()
{
    QFETCH(double, degrees);
    QFETCH(double, speed);
    QFETCH(double, vx);
    QFETCH(double, vy);

    // Start sets the angle first, while the speed is still that of the previous state.
    Particle p;
    p.setSpeed(7);
    p.setAngle(degrees);
    QCOMPARE(p.angle, degrees * 3.141592653589793 / 180);
    p.setSpeed(speed);
    QCOMPARE(p.speed, speed);
    // Relative to the expected component, so an expected zero has to come out exactly zero.
    QVERIFY2(std::abs(p.vx - vx) <= 1e-12 * std::abs(vx), qPrintable(QString::number(p.vx)));
    QVERIFY2(std::abs(p.vy - vy) <= 1e-12 * std::abs(vy), qPrintable(QString::number(p.vy)));

    // Changing the angle alone turns the velocity at the kept speed.
    p.setAngle(degrees + 90);
    QVERIFY(std::abs(std::hypot(p.vx, p.vy) - speed) <= 1e-15 * std::max(1.0, speed));
}

QTEST_APPLESS_MAIN(ParticleTest)
#include "tst_particle.moc"
