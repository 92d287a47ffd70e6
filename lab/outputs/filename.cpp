/*
 * Carries file names between bytes and QString without loss, even where they are not valid UTF-8.
 * textOfBytes decodes each valid sequence and shifts any other byte into the low surrogates;
 * bytesOfText undoes this, and shownName spells such bytes out.
 */
#include "lab/outputs/filename.h"

namespace {

constexpr char16_t escapedBytes = 0xDC00;

// The length of the UTF-8 sequence that the lead byte begins; 0 for no valid lead.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong ones.
    if (lead < 0xC2)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

bool isEscapedByte(QChar c)
{
    return c.unicode() >= escapedBytes + 0x80 && c.unicode() <= escapedBytes + 0xFF;
}

} // namespace

QString textOfBytes(const QByteArray& bytes)
{
    QString text;
    for (int i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = sequenceLength(lead);
        const QByteArray sequence = bytes.mid(i, length);
        const QString decoded = QString::fromUtf8(sequence);
        // A sequence cut off by the end fails the size test: a final E2 82 becomes U+DCE2, U+DC82.
        if (length > 0 && sequence.size() == length &&
            !decoded.contains(QChar::ReplacementCharacter) && decoded.toUtf8() == sequence) {
            text += decoded;
            i += length;
        } else {
            text += QChar(char16_t(escapedBytes + lead));
            ++i;
        }
    }
    return text;
}

QByteArray bytesOfText(const QString& text)
{
    QByteArray bytes;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Pairs go first, since their low half may look like an escaped byte: U+1F480 is D83D
        // DC80.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += text.mid(i++, 2).toUtf8();
        } else if (isEscapedByte(c)) {
            bytes += char(c.unicode() - escapedBytes);
        } else {
            bytes += QString(c).toUtf8();
        }
    }
    return bytes;
}

// Backslashes in the name stay as they are, so the result cannot be turned back reliably.
QString shownName(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            shown += text.mid(i++, 2);
        else if (isEscapedByte(c))
            shown +=
                QStringLiteral("\\x%1").arg(c.unicode() - escapedBytes, 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}
