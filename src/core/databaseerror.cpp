#include "core/databaseerror.h"

#include "core/services.h"
#include "core/store/de.h"

void ShowDatabaseError(Services &services, const QString &reason)
{
    services.dialogs.message(QMessageBox::Critical, QStringLiteral("Error"),
                             QStringLiteral("The vocabulary database cannot be read: %1").arg(reason));
}

bool ReportFailedQuery(Services &services, const Recordset &set)
{
    if (!set.failed())
        return false;
    ShowDatabaseError(services, services.de.Connection1.lastError());
    return true;
}
