#pragma once

#include <QString>

class Recordset;
struct Services;

// Says that the vocabulary database cannot be read, with the reason, as
// start-up does for a damaged file.
void ShowDatabaseError(Services &services, const QString &reason);

// After a query: when the database could not answer it, says so and returns
// true, so a window never takes a read error for an empty theme.
bool ReportFailedQuery(Services &services, const Recordset &set);
