/*
 * Joins the route tables of the features and supplies small helpers and ready-made handlers for
 * them to share.
 */
#include "Features.h"

const Routes& AllRoutes()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const Routes routes = AccountRoutes() + ControlRoutes() + CouponRoutes() + CourseRoutes()
                               + CourseRightsRoutes() + ExamRoutes() + FileRoutes() + MessageRoutes() + OrderRoutes()
                               + PlayRoutes() + ProfileRoutes() + StatisticsRoutes() + SystemRoutes();
    return routes;
}

void StoreFields(Call& call, const QString& table, const QString& uuid, const QStringList& fields)
{
    for (const QString& field : fields) {
        // Absent fields leave their columns alone. Table and field names enter the SQL as text, so
        // callers must pass fixed ones.
        if (call.Has(field))
            call.db.Run(QString("UPDATE %1 SET %2 = ? WHERE uuid = ?").arg(table, field), {call.Text(field), uuid});
    }
}

Handler Fixture(const QString& list)
{
    return [list](Call& call) { return call.List(call.content.List(list)); };
}

Handler Acknowledge(const QStringList& fields)
{
    return [fields](Call& call) {
        call.Require(fields);
        return call.Reply();
    };
}
