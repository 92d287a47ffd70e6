#include "lab/text/labtext.h"

#include <QTranslator>

#include <limits>

namespace {

const QTranslator* current = nullptr;

} // namespace

QString LabText::tr(const char* text, const char* disambiguation, long long n)
{
    // A count beyond the translator's int keeps its last digits, which choose the form.
    constexpr long long formDigits = 1000000;
    const int form =
        n <= std::numeric_limits<int>::max() ? int(n) : int(n % formDigits + formDigits);
    QString translated =
        current ? current->translate("LabText", text, disambiguation, form) : QString();
    if (translated.isEmpty())
        translated = QString::fromUtf8(text);
    // A translator picks the plural form but leaves its count to the caller.
    return n >= 0 ? translated.replace(QLatin1String("%n"), QString::number(n)) : translated;
}

QString speciesName(Species species)
{
    return species == Species::first ? LabText::tr("red") : LabText::tr("blue");
}

QString noGoodnessOfFitText()
{
    return LabText::tr("too few samples for a goodness of fit");
}

void LabText::useTranslator(const QTranslator* translator)
{
    current = translator;
}
