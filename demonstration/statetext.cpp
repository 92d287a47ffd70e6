/*
 * Builds the Russian texts shown over the box, each looked up for translation in the Demonstration
 * context. The functions keep no state: they format the values they are given, and the two about a
 * slow gas return an empty string when there is nothing to report.
 */
#include "demonstration/statetext.h"

#include "gas/box.h"
#include "gas/runsetup.h"
#include "gas/substeps.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Demonstration", text);
}

// A gas that loses no more than this share of the clock keeps up with it.
constexpr double keepsUp = 0.99;

} // namespace

QString russianCount(long long n, const char* one, const char* few, const char* many)
{
    const long long lastTwo = n % 100;
    const long long last = n % 10;
    const char* form = many;
    // Counts ending in 11 to 14 take the many form whatever their last digit: 11 and 112 take
    // many, while 21 takes one and 22 few.
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            form = one;
        else if (last >= 2 && last <= 4)
            form = few;
    }
    return QString::number(n) + ' ' + tr(form);
}

QString boxSizeText(const Box& box)
{
    return tr("Ящик: %1 × %2 нм").arg(box.width).arg(box.height);
}

QString modelTimeText(double seconds)
{
    return tr("Время модели: %1 нс").arg(seconds / 1e-9, 0, 'f', 1);
}

QString slowClockText(double rate)
{
    // The cut-off also keeps the text from claiming a slow 100 %: a rate just under 0.99 rounds to
    // 99.
    if (rate >= keepsUp)
        return QString();
    return tr("Медленнее часов: %1 % их хода").arg(qRound(100 * rate));
}

QString slowClockReason(const FrameSchedule& schedule)
{
    // Judges by the rate the schedule plans, not by the measured rate that slowClockText takes.
    if (schedule.clockRate() >= 1)
        return QString();
    return tr("Этому газу нужно %1 расчёта на кадр, а за тик успевается %2")
        .arg(russianCount(schedule.subStepsPerFrame(), "шаг", "шага", "шагов"),
             QString::number(schedule.subStepsPerTickAtMost()));
}

QString pausedText()
{
    return tr("Пауза: Пробел или «Стоп» — дальше");
}

QString impossibleGasText(double packing)
{
    // A percent sign followed by a space is no place marker, so it is printed as it stands.
    return tr("Такого газа не бывает:\nдиски заняли бы %1 % ящика,\nа плотнее %2 % их не "
              "уложить.\nУменьшите число или радиус.")
        .arg(qRound(100 * packing))
        .arg(100 * closePacking, 0, 'f', 1);
}

QString keyHintsText()
{
    return tr("Пробел — пауза и дальше\nDel — стереть траектории\nCtrl + и Ctrl − — крупнее и "
              "мельче");
}
