#pragma once

#include "ComponentSingleton.h"

#include <deque>

namespace FitnessPrefabName {
inline const QString SearchLable = QStringLiteral("SearchLable");
inline const QString SearchLableHistory = QStringLiteral("SearchLableHistory");
inline const QString FitnessC01Item = QStringLiteral("FitnessC01Item");
inline const QString CourseToShowItem = QStringLiteral("CourseToShowItem");
inline const QString CourseToShowItem1 = QStringLiteral("CourseToShowItem1");
inline const QString FitnessC03LableGroupItem = QStringLiteral("FitnessC03LableGroupItem");
inline const QString CourseLink = QStringLiteral("CourseLink");
inline const QString DecompositionTeaching = QStringLiteral("DecompositionTeaching");
} // namespace FitnessPrefabName

/// Spare list items by template name. They outlive scenes.
class KorvatoObjectPool : public Behaviour, public ComponentSingleton<KorvatoObjectPool> {
    Q_OBJECT

public:
    /// The oldest spare, or a new copy; none, with a log line, when there is no such template.
    QQuickItem* Spawn(const QString& templateName, QQuickItem* parent);
    void UnSpawn(const QString& templateName, QQuickItem* object);
    /// Takes every child of the parent to be a copy of that template.
    void UnSpawnAllChild(const QString& templateName, QQuickItem* parent);

    std::deque<QPointer<QQuickItem>>& GetPool(const QString& templateName) { return _pools[templateName]; }
    QQmlComponent* GetPrefab(const QString& templateName);
    QQuickItem* GetPoolParent(const QString& templateName);

private:
    std::map<QString, std::deque<QPointer<QQuickItem>>> _pools;
    std::map<QString, QQuickItem*> _poolParents;
    QHash<QString, QQmlComponent*> _prefabs;
};
