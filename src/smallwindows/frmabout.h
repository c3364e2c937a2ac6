#pragma once

#include "core/ui/fixedwindow.h"

class QTimer;
struct Services;

// Shows the program's name, version and credits while the character wanders
// over the screen.
class frmAbout final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmAbout(Services &services, QWidget *parent = nullptr);

private:
    void Timer1_Timer();
    void cmdClose_MouseUp();

    Services &m_services;
    QTimer *Timer1;
};

// Shows the about window modally until its close button.
void ShowAbout(Services &services, QWidget *parent);

// The about window's text: name and version on the first line, then the credits.
QString aboutText();
