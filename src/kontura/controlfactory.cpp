#include "kontura/controlfactory.h"

#include "kontura/cmdgrafbutton.h"

namespace kontura {

QWidget *createControl(const QString &className, QWidget *parent)
{
    if (className == QLatin1String(cmdGrafButtonClassName))
        return new cmdGrafButton(parent);
    return nullptr;
}

QStringList controlClassNames()
{
    return {QString::fromLatin1(cmdGrafButtonClassName)};
}

} // namespace kontura
