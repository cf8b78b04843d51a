#include "DataExchange.h"

#include "MessageBox.h"
#include "StringTable.h"
#include "Translate.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>

namespace {

// What a number edit's text is read from: its first 31 characters, less
// the blanks and tabs around them. Anything not Latin-1 becomes '?', which
// no number contains.
QByteArray NumberText(const QString& text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const QString s = text.left(31);
    qsizetype first = 0;
    while (first < s.size() && blank(s[first]))
        ++first;
    qsizetype last = s.size();
    while (last > first && blank(s[last - 1]))
        --last;
    return s.mid(first, last - first).toLatin1();
}

// Numbers are read as the C library reads them in the C locale, whatever
// LC_NUMERIC says; the user's own decimal separator is turned into the point
// first.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

}  // namespace

QString CheckMaxChars(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return {};
    return Tr(Strings::MaxChars).arg(maxChars);
}

QString ReadDouble(const QString& text, double& value)
{
    const QByteArray s = NumberText(QString(text).replace(QLocale().decimalPoint(), QStringLiteral(".")));
    char* end = nullptr;
    const double v = strtod_l(s.constData(), &end, CLocale());
    // An empty text reads as 0 without a leading 0; strtod reads "nan",
    // which no player means as a number.
    if (end != s.constEnd() || (v == 0 && !s.startsWith('0')) || std::isnan(v))
        return Tr(Strings::EnterNumber);
    value = v;
    return {};
}

QString ReadInt(const QString& text, long long& value)
{
    const QByteArray s = NumberText(text);
    const bool negative = s.startsWith('-');
    qsizetype i = (negative || s.startsWith('+')) ? 1 : 0;
    if (i == s.size())
        return Tr(Strings::EnterInteger);
    // Past this the exact value does not matter: it is beyond int either way.
    constexpr long long kBeyondInt = 1LL << 40;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return Tr(Strings::EnterInteger);
        v = std::min(v * 10 + (s[i] - '0'), kBeyondInt);
    }
    if (v == 0 && !s.startsWith('0'))
        return Tr(Strings::EnterInteger);
    value = negative ? -v : v;
    return {};
}

QString CheckMinMaxDouble(double value, double min, double max)
{
    if (value >= min && value <= max)
        return {};
    return Tr(Strings::EnterNumberBetween).arg(ShowDouble(min), ShowDouble(max));
}

QString CheckMinMaxInt(long long value, int min, int max)
{
    if (value >= min && value <= max)
        return {};
    return Tr(Strings::EnterIntegerBetween).arg(min).arg(max);
}

// "%.*g" with 15 digits as the C library writes it in the C locale: an
// exact tie at the last digit goes to the even one (Qt's asprintf rounds
// it up), and the point is a point whatever the user's locale, as the
// reading wants it (snprintf would follow LC_NUMERIC).
QString FormatDouble(double value)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    return QString::fromLatin1(text, end - text);
}

QString ShowDouble(double value)
{
    return FormatDouble(value).replace(u'.', QLocale().decimalPoint());
}

void RefuseEntry(QLineEdit* edit, const QString& message, QMessageBox::Icon icon)
{
    ShowMessage(edit->window(), icon, message);
    edit->setFocus();
    edit->selectAll();
}
