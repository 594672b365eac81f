#include "ThemeColour.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

/// The singleton itself, the one the layouts see: a small object of QML hands it over, as the engine of this Qt
/// finds a singleton of QML by its module and name only through an import.
QObject* Theme()
{
    static QPointer<QObject> theme;
    QQmlEngine& engine = Assets::Instance().Qml();
    if (theme && qmlEngine(theme) == &engine)
        return theme;
    QQmlComponent reader(&engine);
    reader.setData("import QtQml\nimport Korvato.Ui\nQtObject { readonly property QtObject theme: Theme }", QUrl());
    const std::unique_ptr<QObject> holder(reader.create());
    if (holder)
        theme = holder->property("theme").value<QObject*>();
    if (!theme)
        throw Error("Theme cannot be read: " + reader.errorString());
    return theme;
}

} // namespace

QColor ThemeColour(const char* role)
{
    const QVariant value = Theme()->property(role);
    if (value.metaType() != QMetaType::fromType<QColor>())
        throw Error(QString("Theme has no colour \"%1\"").arg(role));
    return value.value<QColor>();
}
