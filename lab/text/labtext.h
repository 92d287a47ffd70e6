#pragma once

#include "gas/species.h"

#include <QString>

class QTranslator;

// The context of the tool's texts for the translations: LabText::tr gives a text in the
// language of the translator in use, English without one. It needs no application object, so
// that the table and the messages are translated whether or not a picture is drawn.
class LabText
{
public:
    // A text with a count, %n, takes the form of its nouns for that count.
    static QString tr(const char* text, const char* disambiguation = nullptr, long long n = -1);
    // The translator for every text from now on; null for English. Kept, not owned.
    static void useTranslator(const QTranslator* translator);
};

// The species' name in the reader's language: red or blue.
QString speciesName(Species species);

// What the table and the picture give in place of the goodness of a fit that has none.
QString noGoodnessOfFitText();
