#pragma once

#include <QByteArray>
#include <QString>

// File names as the system gives them: bytes, whatever their encoding. A byte that is no part
// of valid UTF-8 is held in the text as a lone low surrogate, U+DC80 to U+DCFF, and turned
// back into the same byte, so that a name is written as it was given.
QString textOfBytes(const QByteArray& bytes);
QByteArray bytesOfText(const QString& text);

// The name as a message shows it: a byte that is no UTF-8 as \xHH.
QString shownName(const QString& text);
