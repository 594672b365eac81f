/*
 * Maps a kind and a name to a path, and makes scene objects from the QML layouts found there.
 * Layout compiles a component on first use and keeps it by path; Instantiate creates an item from
 * it.
 */
#include "Assets.h"

#include "SceneObjects.h"

#include <QDir>
#include <QQmlComponent>

namespace {
const QLatin1String ModuleRoot(":/qt/qml");
}

Assets::Assets()
{
    m_qml.addImportPath("qrc" + ModuleRoot);
}

Assets::~Assets() = default;

void Assets::Add(const std::vector<Asset>& rows)
{
    // A later row with the same kind and name replaces the earlier one. A relative path is taken
    // from the module root, an absolute one as it stands, which is how Layout can meet a local
    // file.
    for (const Asset& row : rows)
        m_paths[{row.kind, row.name}] = QDir(ModuleRoot).filePath(row.path);
}

QStringList Assets::Names(AssetKind kind) const
{
    QStringList names;
    for (const auto& [key, path] : m_paths) {
        if (key.first == kind)
            names << key.second;
    }
    return names;
}

QString Assets::Path(AssetKind kind, const QString& name) const
{
    const auto found = m_paths.find({kind, name});
    return found == m_paths.end() ? QString() : found->second;
}

QQmlComponent* Assets::Layout(AssetKind kind, const QString& name)
{
    const QString path = Path(kind, name);
    if (path.isEmpty()) {
        Log::Warning(QString("No layout for \"%1\"").arg(name));
        return nullptr;
    }
    // A layout with errors is kept too, so asking again logs the errors again without compiling
    // anew.
    std::unique_ptr<QQmlComponent>& layout = m_layouts[path];
    if (!layout)
        layout = std::make_unique<QQmlComponent>(&m_qml,
                                                 path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
    if (layout->isReady())
        return layout.get();
    Log::Error(QString("The layout of \"%1\" has errors: %2").arg(name, layout->errorString().trimmed()));
    return nullptr;
}

QQuickItem* Assets::Instantiate(AssetKind kind, const QString& name, QQuickItem* parent, const QVariantMap& properties)
{
    return Instantiate(Layout(kind, name), parent, properties);
}

QQuickItem* Assets::Instantiate(QQmlComponent* layout, QQuickItem* parent, const QVariantMap& properties)
{
    if (!layout)
        return nullptr;
    const Behaviour::Batch batch;
    QQmlContext* const context = layout->creationContext();
    std::unique_ptr<QObject> object(layout->beginCreate(context ? context : layout->engine()->rootContext()));
    auto* const item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        // The parent and the properties are set between beginCreate and completeCreate, so that
        // bindings and completion handlers already see them.
        SetParent(item, parent);
        layout->setInitialProperties(item, properties);
    }
    if (object)
        layout->completeCreate();
    if (!item || layout->isError()) {
        Log::Error(QString("%1 makes no scene object. %2").arg(layout->url().toString(), layout->errorString()));
        // The unique_ptr still owns the half-made object here and deletes it; only success
        // releases it.
        return nullptr;
    }
    return static_cast<QQuickItem*>(object.release());
}
