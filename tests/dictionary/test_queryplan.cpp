#include "fixture.h"

#include "dictionary/dictionaryrules.h"

#include "core/store/connection.h"

#include <QFile>
#include <QTest>

namespace {

// How SQLite runs a query: the detail lines of its plan, joined.
QString planOf(Connection &connection, const QString &query, const QVariantList &parameters = {})
{
    const Connection::Result plan = connection.run(QStringLiteral("EXPLAIN QUERY PLAN ") + query, parameters);
    QStringList details;
    const auto detail = plan.columns.indexOf(QStringLiteral("detail"));
    for (int row = 0; row < plan.rowCount(); ++row)
        details << plan.values.at(row * plan.columns.size() + detail).toString();
    return details.join(QLatin1String("; "));
}

} // namespace

// The search reads one language's index alone, never the rows with their
// pictures; on the program's own database (as the generator writes it) and
// on a test database alike.
class TestQueryPlan : public QObject
{
    Q_OBJECT

private slots:
    void plans_data()
    {
        QTest::addColumn<QString>("database"); // empty: a test database
        QTest::addColumn<QString>("code");
        const QString shipped = QStringLiteral(TOLVAMO_PROGRAM_DIR "/tolvamo.dat");
        for (const QString &code : dictionaryrules::PickerOrder) {
            QTest::addRow("program's database, %s", qPrintable(code)) << shipped << code;
            QTest::addRow("test database, %s", qPrintable(code)) << QString() << code;
        }
    }
    void plans()
    {
        QFETCH(QString, database);
        QFETCH(QString, code);
        TestServices t;
        if (database.isEmpty()) {
            QVERIFY(t.useNumberedDatabase(2, 5));
        } else {
            QVERIFY2(QFile::exists(database), "the program's database is built with the program");
            t.de.Connection1.ConnectionString = connectionStringFor(database);
        }
        Connection &connection = t.de.Connection1;
        const queries::Search search = dictionaryrules::search(code, QStringLiteral("?a"));
        const QString column = languages::LanguageColumn(code);
        QCOMPARE(planOf(connection, search.source, {search.pattern}),
                 QStringLiteral("SCAN wrd USING COVERING INDEX wrd_") + column);
        QCOMPARE(planOf(connection, queries::Translation(code, 7)),
                 QStringLiteral("SEARCH wrd USING INTEGER PRIMARY KEY (rowid=?)"));
        // The list's first contents keep the stored order: the table itself.
        QCOMPARE(planOf(connection, t.de.rsdict.Source), QStringLiteral("SCAN wrd"));
    }
};

QTEST_GUILESS_MAIN(TestQueryPlan)
#include "test_queryplan.moc"
