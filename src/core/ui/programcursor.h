#pragma once

#include <QCursor>

// The program's own pointers, drawn by its art.
enum class ProgramCursor {
    Arrow,      // every window's pointer
    OpenHand,   // over cards and themes that can be picked up
    ClosedHand, // while holding one
};

// The pointer of the program's art; Qt's own shape of the same kind when the
// picture is missing.
QCursor programCursor(ProgramCursor kind);

// The three pointers, made once for a window that sets them on mouse moves:
// a new cursor from a picture on every move would make a new system cursor.
struct ProgramCursors
{
    QCursor arrow = programCursor(ProgramCursor::Arrow);
    QCursor openHand = programCursor(ProgramCursor::OpenHand);
    QCursor closedHand = programCursor(ProgramCursor::ClosedHand);
};

// The pointer a window description names: "arrow", "openhand", "closedhand";
// "system" (or an unknown name) gives the system's arrow.
QCursor programCursor(const QString &name);
