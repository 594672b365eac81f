#pragma once

#include "tests/support/TestBackend.h"

#include <QUrlQuery>

/// A backend with the small catalogue beside this file, and one user who is logged in.
class StandIn : public testing::Test {
protected:
    /// A request is written "GET path?a=1&b=2"; a path without a leading "/" lies below /vexo-api/.
    BackendControl::Reply Send(const QString& request, BackendControl::Headers headers = {}) const
    {
        const QString target = request.section(' ', 1);
        const QString path = (target.startsWith('/') ? "" : "/vexo-api/") + target.section('?', 0, 0);
        if (!token.isEmpty())
            headers.insert("token", token.toUtf8());
        const QUrlQuery query(target.section('?', 1));
        return backend.Send(request.section(' ', 0, 0).toUtf8(), path, query.queryItems(QUrl::FullyDecoded), headers);
    }

    /// The reply's value at a place such as "data.0.name", as text; at "data.*.name", those of all entries.
    QString Ask(const QString& request, const QString& place) const { return At(Send(request).Json(), place); }

    static QString At(const QJsonValue& json, const QString& place)
    {
        if (place.isEmpty())
            return json.isUndefined() ? "(missing)" : json.toVariant().toString();
        const QString step = place.section('.', 0, 0);
        const QString rest = place.section('.', 1);
        if (step != "*")
            return At(json.isArray() ? json[step.toInt()] : json[step], rest);
        QStringList values;
        for (const QJsonValue entry : json.toArray())
            values << At(entry, rest);
        return values.join(' ');
    }

    struct Step {
        QString request;
        QString place = "code";
        QString expected = "0";
    };

    void Walk(const QList<Step>& steps) const
    {
        for (const Step& step : steps) {
            const BackendControl::Reply reply = Send(step.request);
            EXPECT_EQ(At(reply.Json(), step.place), step.expected) << qPrintable(step.request) << '\n'
                                                                   << reply.body.left(400).data();
        }
    }

    TestBackend backend{{"--catalogue", SourcePath("tests/demo/catalogue/catalogue.json")}};
    QString token = backend.LogIn();
};
