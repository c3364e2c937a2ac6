#pragma once

#include "core/ui/fixedwindow.h"

struct Services;

// Shows the help text that the calling window gives it.
class frmHelp final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmHelp(Services &services, QWidget *parent = nullptr);

    // Puts the caller's text into lblHelp; a carriage return breaks the line.
    void setText(const QString &text);

private:
    void cmdClose_MouseUp();
};

// Shows text in the help window modally. The Practice board gets the smaller
// type (BoardMode Practice), every other caller the larger.
void ShowHelp(Services &services, QWidget *parent, const QString &text);

// The help text as a label shows it: carriage returns (alone or before a line
// feed) become line breaks.
QString helpLines(const QString &text);
