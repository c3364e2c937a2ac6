#pragma once

#include "kontura/propertybag.h"

#include <QJsonObject>

// A picture button's persisted properties kept as JSON in a window
// description. Values are written the way a person reads them:
//   pictures   "@name"  (a picture of the program's art, see programPicture)
//   fonts      {"name": "Times New Roman", "size": 14.25, "bold": true, "charset": 204}
//   colours    "#RRGGBB" for a direct colour, "0x80000012" or a number for a
//              raw colour value (0x00BBGGRR or a system colour)
//   the rest   JSON booleans, numbers and strings
// A key that is absent reads as the default the button asks with.
class JsonPropertyBag final : public kontura::PropertyBag
{
public:
    explicit JsonPropertyBag(QJsonObject properties = {});

    QVariant readProperty(const QString &key, const QVariant &defaultValue) override;
    void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) override;

    const QJsonObject &properties() const { return m_properties; }

    // The colour value of a JSON colour; ok is false for anything else.
    static quint32 colorFromJson(const QJsonValue &value, bool *ok = nullptr);
    // A font from its JSON form, starting from base for the fields left out.
    static QFont fontFromJson(const QJsonObject &object, const QFont &base);
    // The character set a JSON font names (0 when it names none).
    static int charsetFromJson(const QJsonObject &font);

private:
    QJsonObject m_properties;
};
