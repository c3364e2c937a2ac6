#pragma once

class QWidget;

// The character set a label or button shows its text in (204 Cyrillic, 0
// Western). Qt's fonts have no character set, so the control keeps it as its
// "charset" property; text that comes from the vocabulary goes through
// storedtext::display with it.
void setCharset(QWidget *control, int charset);
int controlCharset(const QWidget *control);
