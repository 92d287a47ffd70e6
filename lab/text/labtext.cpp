#include "lab/text/labtext.h"

#include <QTranslator>

namespace {

const QTranslator* current = nullptr;

} // namespace

QString LabText::tr(const char* text, const char* disambiguation, int n)
{
    QString translated =
        current ? current->translate("LabText", text, disambiguation, n) : QString();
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
