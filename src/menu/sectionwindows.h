#pragma once

#include <QDialog>

#include <functional>
#include <memory>

// The section windows that the main menu opens, each made by the program when
// the user asks for it and run modally over the menu. A section whose window
// is not there (an empty function, or one that returns null) is left alone:
// its item does nothing. The menu owns the window it gets and destroys it
// when the modal run ends, so a factory never asks for delete-on-close.
struct SectionWindows
{
    using Factory = std::function<std::unique_ptr<QDialog>(QWidget *parent)>;

    Factory language;   // item 1, and before the menu when no language pair is stored
    Factory themes;     // item 2
    Factory practice;   // item 3: the board, BoardMode already Practice, its information panel hidden
    Factory dictionary; // item 4
    Factory test;       // small item 1: the board, BoardMode already Test
    Factory typing;     // small item 2
    Factory train;      // small item 3
};
