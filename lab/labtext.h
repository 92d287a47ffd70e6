#pragma once

#include <QCoreApplication>

// The context of the tool's texts for the translations: LabText::tr gives a text in the
// language of the translation installed, English without one.
class LabText
{
    Q_DECLARE_TR_FUNCTIONS(LabText)
};
