#pragma once

#include "core/ui/fixedwindow.h"

struct Services;

// Asks whether to leave the program or close a section.
class frmExit final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmExit(Services &services, QWidget *parent = nullptr);

private:
    void cmdYes_MouseUp();
    void cmdNo_MouseUp();

    Services &m_services;
};

// Shows the exit question modally; true when the user chose Yes (the answer
// is also left in ExitConfirmed).
bool ConfirmExit(Services &services, QWidget *parent);
