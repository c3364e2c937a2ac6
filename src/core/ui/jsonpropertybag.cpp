/*
 * Reads and writes control properties kept in a JSON object, choosing the conversion from the key,
 * the JSON value and the default value. Strings that begin with PictureMark name program pictures,
 * objects are fonts, colour keys accept numbers, "#rrggbb" or numeric text, and everything else
 * follows the default's type. A name registry keyed by pixmap cache key is shared by every bag, so
 * writeProperty can turn a picture that was read back into its name. Writing a value equal to its
 * default removes the key, so a file holds only what differs.
 */
#include "core/ui/jsonpropertybag.h"

#include "core/programfolder.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QJsonValue>
#include <QPixmap>

namespace {

// Names of the pictures any bag handed out, so that saving writes them back
// by name (the program's pictures are shared, one object per name).
QHash<qint64, QString> &pictureNames()
{
    static QHash<qint64, QString> names;
    return names;
}

bool isColourKey(const QString &key, const QVariant &defaultValue)
{
    // A key counts as a colour when its default is unsigned or its name contains "Color" in any
    // case, such as "BackColor" or "forecolor".
    return defaultValue.typeId() == QMetaType::UInt ||
           key.contains(QLatin1String("Color"), Qt::CaseInsensitive);
}

QJsonObject fontToJson(const QFont &font)
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), font.family());
    object.insert(QStringLiteral("size"), font.pointSizeF());
    if (font.bold())
        object.insert(QStringLiteral("bold"), true);
    if (font.italic())
        object.insert(QStringLiteral("italic"), true);
    if (font.underline())
        object.insert(QStringLiteral("underline"), true);
    return object;
}

} // namespace

JsonPropertyBag::JsonPropertyBag(QJsonObject properties) : m_properties(std::move(properties)) {}

quint32 JsonPropertyBag::colorFromJson(const QJsonValue &value, bool *ok)
{
    bool valid = false;
    quint32 colour = 0;
    if (value.isDouble()) {
        const double number = value.toDouble();
        // A number must fit in 32 unsigned bits; any fraction is dropped by the conversion.
        valid = number >= 0 && number <= 4294967295.0;
        colour = valid ? quint32(number) : 0;
    } else if (value.isString()) {
        const QString text = value.toString().trimmed();
        if (text.startsWith(QLatin1Char('#'))) {
            const QColor rgb = QColor::fromString(text);
            // Only "#" followed by six hex digits passes; "#abc" and "#aarrggbb", which QColor
            // also reads, are refused by the length check.
            valid = rgb.isValid() && text.size() == 7;
            if (valid)
                colour = quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16;
        } else {
            // Base 0 lets the text choose its base: "0x1F" is hex and "255" is decimal.
            colour = text.toUInt(&valid, 0);
        }
    }
    if (ok)
        *ok = valid;
    return valid ? colour : 0;
}

QFont JsonPropertyBag::fontFromJson(const QJsonObject &object, const QFont &base)
{
    QFont font = base;
    if (object.contains(QStringLiteral("name")))
        font.setFamily(object.value(QStringLiteral("name")).toString());
    // A missing, zero or negative size keeps the base font's size.
    if (object.value(QStringLiteral("size")).toDouble() > 0)
        font.setPointSizeF(object.value(QStringLiteral("size")).toDouble());
    if (object.contains(QStringLiteral("bold")))
        font.setBold(object.value(QStringLiteral("bold")).toBool());
    if (object.contains(QStringLiteral("italic")))
        font.setItalic(object.value(QStringLiteral("italic")).toBool());
    if (object.contains(QStringLiteral("underline")))
        font.setUnderline(object.value(QStringLiteral("underline")).toBool());
    return font;
}

int JsonPropertyBag::charsetFromJson(const QJsonObject &font)
{
    // A font object without "charset" reads as 0.
    return font.value(QStringLiteral("charset")).toInt(0);
}

QVariant JsonPropertyBag::readProperty(const QString &key, const QVariant &defaultValue)
{
    if (!m_properties.contains(key))
        return defaultValue;
    const QJsonValue value = m_properties.value(key);

    if (value.isString() && value.toString().startsWith(PictureMark)) {
        // The picture name is the text after the leading mark character.
        const QString name = value.toString().mid(1);
        // A picture that is missing reads as "no picture": the button shows its background.
        const QPixmap picture = programPicture(name);
        // Only a picture that loaded is registered, so only such a picture can be written back by
        // name.
        if (!picture.isNull())
            pictureNames().insert(picture.cacheKey(), name);
        return QVariant::fromValue(picture);
    }
    if (value.isObject()) {
        // Starting from the default's font means a key missing from the JSON keeps the default's
        // family, size or style.
        const QFont base = defaultValue.typeId() == QMetaType::QFont ? defaultValue.value<QFont>() : QFont();
        return QVariant::fromValue(fontFromJson(value.toObject(), base));
    }
    if (isColourKey(key, defaultValue)) {
        bool ok = false;
        const quint32 colour = colorFromJson(value, &ok);
        // A colour that cannot be read falls back to the default rather than to 0.
        return ok ? QVariant::fromValue(colour) : defaultValue;
    }
    switch (defaultValue.typeId()) {
    case QMetaType::Bool:
        return value.toBool(defaultValue.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
        // Integers come only from JSON numbers; text such as "5" gives the default.
        return value.isDouble() ? QVariant(value.toInt()) : defaultValue;
    default:
        return value.toVariant();
    }
}

void JsonPropertyBag::writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    // A value equal to its default removes the key instead of writing it.
    if (value == defaultValue) {
        m_properties.remove(key);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QPixmap: {
        const QPixmap picture = value.value<QPixmap>();
        const QString name = pictureNames().value(picture.cacheKey());
        // A picture the registry cannot name, or a null one, has its key dropped.
        if (picture.isNull() || name.isEmpty())
            m_properties.remove(key); // only pictures of the program's art can be named
        else
            m_properties.insert(key, PictureMark + name);
        break;
    }
    case QMetaType::QFont:
        m_properties.insert(key, fontToJson(value.value<QFont>()));
        break;
    case QMetaType::UInt:
        // Written as "0x" and eight upper-case hex digits; 255 becomes "0x000000FF", which
        // colorFromJson reads back through base 0.
        m_properties.insert(key, QStringLiteral("0x")
                                     + QString::number(value.toUInt(), 16).toUpper().rightJustified(8, QLatin1Char('0')));
        break;
    default:
        m_properties.insert(key, QJsonValue::fromVariant(value));
        break;
    }
}
