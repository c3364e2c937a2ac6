#pragma once

#include "core/services.h"

struct Module1;

// The message boxes, modal windows and screen of a running program; its
// messages come in the program's own look (MessageWindow). A modal window
// takes the speaking character over while it is open.
class ProgramDialogs final : public Dialogs
{
public:
    explicit ProgramDialogs(Module1 &state) : m_state(state) {}

    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString &title,
                                        const QString &text,
                                        QMessageBox::StandardButtons buttons) override;
    int exec(QDialog &dialog) override;
    QSize screenSize() const override;

private:
    Module1 &m_state;
};
