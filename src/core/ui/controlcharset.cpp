/*
 * The character set is kept as the control's dynamic "charset" property; a null control, or one
 * never set, reads as 0.
 */
#include "core/ui/controlcharset.h"

#include <QVariant>
#include <QWidget>

void setCharset(QWidget *control, int charset)
{
    if (control)
        control->setProperty("charset", charset);
}

int controlCharset(const QWidget *control)
{
    return control ? control->property("charset").toInt() : 0;
}
