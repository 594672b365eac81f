#pragma once

#include "Ambient.h"

#include <QQmlEngine>

#include <map>
#include <memory>
#include <vector>

class QQmlComponent;
class QQuickItem;

enum class AssetKind { Scene, Form, Popup, Template, File };

/// One row of the table that maps the names which the app uses to files.
struct Asset {
    AssetKind kind;
    QString name;
    QString path; ///< Below the root of the QML modules ("Korvato/Ui/Toast.qml"), or absolute.
};

/// Finds assets by name and makes scene objects from those that are layouts. A layout is compiled on first use.
class Assets : public Ambient<Assets> {
public:
    Assets();
    ~Assets();

    /// A row replaces an earlier one of the same kind and name.
    void Add(const std::vector<Asset>& rows);
    QStringList Names(AssetKind kind) const;
    /// A path that QFile can open; empty when there is no such asset.
    QString Path(AssetKind kind, const QString& name) const;

    /// The compiled layout; none, with a log line, when there is no such asset or it has errors.
    QQmlComponent* Layout(AssetKind kind, const QString& name);

    /// A new copy of the layout under the parent, with the given properties set before its behaviours wake.
    QQuickItem* Instantiate(AssetKind kind, const QString& name, QQuickItem* parent,
                            const QVariantMap& properties = {});
    static QQuickItem* Instantiate(QQmlComponent* layout, QQuickItem* parent, const QVariantMap& properties = {});

    QQmlEngine& Qml() { return m_qml; }

private:
    QQmlEngine m_qml;
    std::map<std::pair<AssetKind, QString>, QString> m_paths;
    std::map<QString, std::unique_ptr<QQmlComponent>> m_layouts;
};
