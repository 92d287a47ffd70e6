/*
 * Looks a text up in the current translator and falls back to the English source, filling in %n
 * there itself.
 */
#include "lab/labtext.h"

#include <QTranslator>

namespace {

// Borrowed, so it must outlive its use here.
const QTranslator* current = nullptr;

} // namespace

QString LabText::tr(const char* text, const char* disambiguation, int n)
{
    const QString translated =
        current ? current->translate("LabText", text, disambiguation, n) : QString();
    if (!translated.isEmpty())
        return translated;
    QString english = QString::fromUtf8(text);
    return n >= 0 ? english.replace(QLatin1String("%n"), QString::number(n)) : english;
}

void LabText::useTranslator(const QTranslator* translator)
{
    current = translator;
}
