#include "core/initext.h"

namespace {

const char HexDigits[] = "0123456789ABCDEF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void chopTrailingBlanks(QString &text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// The character a backslash escape stands for, or a null character.
QChar simpleEscape(char c)
{
    switch (c) {
    case 'a': return u'\a';
    case 'b': return u'\b';
    case 'f': return u'\f';
    case 'n': return u'\n';
    case 'r': return u'\r';
    case 't': return u'\t';
    case 'v': return u'\v';
    case '"': return u'"';
    case '?': return u'?';
    case '\'': return u'\'';
    case '\\': return u'\\';
    default: return {};
    }
}

} // namespace

IniText::IniText(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    scan();
}

void IniText::scan()
{
    m_entries.clear();
    m_sectionEnds.clear();
    QString section = QStringLiteral("General");
    auto markSectionEnd = [this](const QString &name, qsizetype end) {
        for (auto &known : m_sectionEnds) {
            if (known.first == name) {
                known.second = end;
                return;
            }
        }
        m_sectionEnds.append({name, end});
    };

    qsizetype pos = 0;
    const qsizetype size = m_bytes.size();
    while (pos < size) {
        const qsizetype begin = pos;
        // A logical line goes on over physical lines ending in a backslash.
        qsizetype contentEnd = begin;
        qsizetype next = begin;
        for (;;) {
            const qsizetype newline = m_bytes.indexOf('\n', next);
            const qsizetype lineEnd = newline < 0 ? size : newline;
            contentEnd = lineEnd;
            if (contentEnd > next && m_bytes.at(contentEnd - 1) == '\r')
                --contentEnd;
            next = newline < 0 ? size : newline + 1;
            if (contentEnd > begin && m_bytes.at(contentEnd - 1) == '\\' && next < size)
                continue;
            break;
        }
        pos = next;

        qsizetype first = begin;
        while (first < contentEnd && isBlank(m_bytes.at(first)))
            ++first;
        if (first == contentEnd || m_bytes.at(first) == ';' || m_bytes.at(first) == '#')
            continue;
        if (m_bytes.at(first) == '[') {
            qsizetype close = m_bytes.indexOf(']', first);
            if (close < 0 || close > contentEnd)
                close = contentEnd;
            section = decodedKey(QByteArrayView(m_bytes).sliced(first + 1, close - first - 1));
            markSectionEnd(section, next);
            continue;
        }
        const qsizetype equals = m_bytes.indexOf('=', first);
        if (equals < 0 || equals >= contentEnd)
            continue;
        qsizetype keyEnd = equals;
        while (keyEnd > first && isBlank(m_bytes.at(keyEnd - 1)))
            --keyEnd;
        qsizetype valueBegin = equals + 1;
        while (valueBegin < contentEnd && isBlank(m_bytes.at(valueBegin)))
            ++valueBegin;
        m_entries.append({section, decodedKey(QByteArrayView(m_bytes).sliced(first, keyEnd - first)),
                          begin, valueBegin, contentEnd});
        markSectionEnd(section, next);
    }
}

const IniText::Entry *IniText::lastEntry(const QString &section, const QString &key) const
{
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it) {
        if (it->section == section && it->key.compare(key, Qt::CaseInsensitive) == 0)
            return &*it;
    }
    return nullptr;
}

QString IniText::value(const QString &section, const QString &key) const
{
    const Entry *entry = lastEntry(section, key);
    if (!entry)
        return {};
    return decodedValue(QByteArrayView(m_bytes).sliced(entry->valueBegin, entry->valueEnd - entry->valueBegin));
}

bool IniText::contains(const QString &section, const QString &key) const
{
    return lastEntry(section, key) != nullptr;
}

QByteArray IniText::lineEnd() const
{
    const qsizetype newline = m_bytes.indexOf('\n');
    return newline > 0 && m_bytes.at(newline - 1) == '\r' ? QByteArrayLiteral("\r\n")
                                                          : QByteArrayLiteral("\n");
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    if (const Entry *entry = lastEntry(section, key)) {
        m_bytes.replace(entry->valueBegin, entry->valueEnd - entry->valueBegin, encodedValue(value));
        scan();
        return;
    }
    const QByteArray newline = lineEnd();
    const QByteArray line = encodedKey(key) + '=' + encodedValue(value) + newline;
    for (const auto &known : std::as_const(m_sectionEnds)) {
        if (known.first != section)
            continue;
        qsizetype at = known.second;
        QByteArray inserted = line;
        if (at > 0 && m_bytes.at(at - 1) != '\n')
            inserted.prepend(newline);
        m_bytes.insert(at, inserted);
        scan();
        return;
    }
    if (!m_bytes.isEmpty()) {
        if (!m_bytes.endsWith('\n'))
            m_bytes += newline;
        m_bytes += newline;
    }
    m_bytes += '[' + encodedKey(section) + ']' + newline + line;
    scan();
}

QByteArray IniText::encodedKey(const QString &key)
{
    QByteArray result;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == u'/') {
            result += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')
                   || ch == u'_' || ch == u'-' || ch == u'.') {
            result += char(ch);
        } else if (ch <= 0xff) {
            result += '%';
            result += HexDigits[ch / 16];
            result += HexDigits[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += HexDigits[(ch >> shift) & 0xf];
        }
    }
    return result;
}

QString IniText::decodedKey(QByteArrayView key)
{
    QString result;
    qsizetype i = 0;
    while (i < key.size()) {
        const char c = key.at(i);
        if (c == '\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < key.size()) {
            const bool wide = key.at(i + 1) == 'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            if (from + digits <= key.size()) {
                int code = 0;
                bool ok = true;
                for (qsizetype d = from; d < from + digits && ok; ++d) {
                    const int v = hexValue(key.at(d));
                    ok = v >= 0;
                    code = code * 16 + v;
                }
                if (ok) {
                    result += QChar(char16_t(code));
                    i = from + digits;
                    continue;
                }
            }
        }
        result += QLatin1Char(c);
        ++i;
    }
    return result;
}

QByteArray IniText::encodedValue(const QString &value)
{
    // Text starting with '@' is doubled so that it never reads as a typed value.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        if (escapeNextIfDigit && ch < 0x80 && hexValue(char(ch)) >= 0) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case u'\0': result += "\\0"; escapeNextIfDigit = true; break;
        case u'\a': result += "\\a"; break;
        case u'\b': result += "\\b"; break;
        case u'\f': result += "\\f"; break;
        case u'\n': result += "\\n"; break;
        case u'\r': result += "\\r"; break;
        case u'\t': result += "\\t"; break;
        case u'\v': result += "\\v"; break;
        case u'"':
        case u'\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1f) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (ch < 0x80) {
                result += char(ch);
            } else {
                const bool pair = QChar::isHighSurrogate(ch) && i + 1 < text.size()
                                  && text.at(i + 1).isLowSurrogate();
                result += text.mid(i, pair ? 2 : 1).toUtf8();
                if (pair)
                    ++i;
            }
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result += '"';
    }
    return result;
}

QString IniText::decodedValue(QByteArrayView bytes)
{
    QString current;
    QStringList list;
    bool isList = false;
    bool inQuotes = false;
    bool currentQuoted = false;
    qsizetype i = 0;
    const qsizetype to = bytes.size();
    auto skipBlanks = [&] {
        while (i < to && isBlank(bytes.at(i)))
            ++i;
    };
    skipBlanks();
    qsizetype chopLimit = 0;
    while (i < to) {
        const char c = bytes.at(i);
        if (c == '\\') {
            if (++i >= to)
                break;
            const char escaped = bytes.at(i++);
            if (const QChar simple = simpleEscape(escaped); !simple.isNull()) {
                current += simple;
            } else if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                const bool hex = escaped == 'x';
                char32_t code = hex ? 0 : char32_t(escaped - '0');
                while (i < to) {
                    const int digit = hex ? hexValue(bytes.at(i))
                                          : (bytes.at(i) >= '0' && bytes.at(i) <= '7' ? bytes.at(i) - '0' : -1);
                    if (digit < 0)
                        break;
                    code = code * (hex ? 16 : 8) + char32_t(digit);
                    if (code > 0xffff)
                        code = 0xfffd;
                    ++i;
                }
                current += QChar(char16_t(code));
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < to && (bytes.at(i) == '\n' || bytes.at(i) == '\r') && bytes.at(i) != escaped)
                    ++i;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted)
                chopTrailingBlanks(current, chopLimit);
            isList = true;
            list.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            qsizetype j = i + 1;
            while (j < to && bytes.at(j) != '\\' && bytes.at(j) != '"' && bytes.at(j) != ',')
                ++j;
            current += QString::fromUtf8(bytes.sliced(i, j - i));
            i = j;
        }
    }
    if (!currentQuoted)
        chopTrailingBlanks(current, chopLimit);
    // A list of texts is no single setting.
    if (isList)
        return {};
    if (current.startsWith(u'@')) {
        if (current.startsWith(u"@@"))
            return current.mid(1);
        if (current.endsWith(u')')) {
            if (current.startsWith(u"@ByteArray("))
                return current.mid(11, current.size() - 12);
            // Qt's settings keep texts holding NUL in this form.
            if (current.startsWith(u"@String("))
                return current.mid(8, current.size() - 9);
            // Typed values (@Variant, @Invalid, @Rect ...) hold no text of ours.
            return {};
        }
    }
    return current;
}
