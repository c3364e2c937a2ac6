#pragma once

#include "kontura/kontura_export.h"

#include <QString>
#include <QVariant>

namespace kontura {

// The host's store of a control's persisted properties, one value per key.
// Pictures travel as QPixmap in the QVariant (an invalid QVariant or a null
// QPixmap means "no picture"), fonts as QFont, colours as uint, the rest as
// bool, int or QString.
class KONTURA_EXPORT PropertyBag
{
public:
    virtual ~PropertyBag();

    // The stored value of key, or defaultValue when the key is absent.
    virtual QVariant readProperty(const QString &key, const QVariant &defaultValue) = 0;
    // Stores value under key; a bag may leave the key out when value equals
    // defaultValue, since reading then gives the same result.
    virtual void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) = 0;
};

} // namespace kontura
