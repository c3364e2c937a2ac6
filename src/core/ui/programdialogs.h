#pragma once

#include "core/services.h"

// The message boxes, modal windows and screen of a running program; its
// messages come in the program's own look (MessageWindow).
class ProgramDialogs final : public Dialogs
{
public:
    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString &title,
                                        const QString &text,
                                        QMessageBox::StandardButtons buttons) override;
    int exec(QDialog &dialog) override;
    QSize screenSize() const override;
};
