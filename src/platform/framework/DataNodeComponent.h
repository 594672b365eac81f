#pragma once

#include "Framework.h"

#include <any>

/// Values that pages hand each other under fixed keys. They last as long as the scene.
class DataNodeComponent : public FrameworkComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(const QString& key, std::any value) { m_nodes[key] = std::move(value); }

    /// The value last stored, until the next is; none before the first, or when it has another type.
    template <typename T>
    T* GetData(const QString& key)
    {
        const auto found = m_nodes.find(key);
        return found == m_nodes.end() ? nullptr : std::any_cast<T>(&found->second);
    }

private:
    std::map<QString, std::any> m_nodes;
};
