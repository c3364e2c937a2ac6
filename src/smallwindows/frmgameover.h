#pragma once

#include "core/ui/fixedwindow.h"

struct Services;

// Tells the user that a game or a typing run is over.
class frmGameOver final : public FixedWindow
{
    Q_OBJECT

public:
    explicit frmGameOver(Services &services, QWidget *parent = nullptr);

private:
    void cmdYes_MouseUp();

    Services &m_services;
};

// Shows the game-over notice modally until the user presses OK.
void ShowGameOver(Services &services, QWidget *parent);
