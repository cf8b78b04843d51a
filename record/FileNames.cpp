/*
 * Carries file names between the system's bytes and QString, and splits a path at its last slash.
 * DecodeName steps over the sequences that SequenceLength accepts and escapes the other bytes one
 * at a time; EncodeName finds those escapes with IsEscapedByte and puts the bytes back. The round
 * trip needs SequenceLength to refuse encoded surrogates, which would otherwise look like escapes.
 */
#include "FileNames.h"

namespace {

// The length of the valid UTF-8 sequence that starts at p, or 0.
int SequenceLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    // The mask keeps the lead byte's own bits: C3 A9 has length 2 and mask 0x1F, which gives 3,
    // then 3 << 6 | 0x29 = 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        c = c << 6 | (p[k] & 0x3F);
    }
    // Overlong forms, surrogates and what lies past Unicode are no UTF-8.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

bool IsEscapedByte(const QString& name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    // A low surrogate after a high one is half of a real character, as in U+1F480, stored as D83D
    // DC80, and must not become a byte.
    return c >= 0xDC80 && c <= 0xDCFF && (i == 0 || !name[i - 1].isHighSurrogate());
}

}  // namespace

QString DecodeName(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    QString name;
    const auto* run = p;  // the valid UTF-8 not yet decoded
    while (p < end) {
        if (const int length = SequenceLength(p, end)) {
            p += length;
            continue;
        }
        name += QString::fromUtf8(reinterpret_cast<const char*>(run), p - run);
        name += QChar(char16_t(0xDC00 + *p));
        run = ++p;
    }
    return name + QString::fromUtf8(reinterpret_cast<const char*>(run), p - run);
}

QByteArray EncodeName(const QString& name)
{
    QByteArray bytes;
    qsizetype run = 0;  // the first character not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsEscapedByte(name, i))
            continue;
        bytes += QStringView(name).sliced(run, i - run).toUtf8();
        bytes += char(name[i].unicode() - 0xDC00);
        run = i + 1;
    }
    return bytes + QStringView(name).sliced(run).toUtf8();
}

std::pair<QByteArray, QByteArray> SplitName(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    // For "/a" the folder is "/", since cutting at the slash would leave it empty.
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}
