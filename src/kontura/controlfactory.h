#pragma once

#include "kontura/kontura_export.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace kontura {

// The class name under which hosts find the picture button.
inline constexpr char cmdGrafButtonClassName[] = "Kontura.cmdGrafButton";

// Creates a new control of the named class as a child of parent, or returns
// nullptr when the library has no class of that name.
KONTURA_EXPORT QWidget *createControl(const QString &className, QWidget *parent);

// The class names that createControl knows.
KONTURA_EXPORT QStringList controlClassNames();

} // namespace kontura
