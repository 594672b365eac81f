#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// Marks a dictionary key that is looked up somewhere else, so that the dictionary check finds it.
#define TEXT_KEY(key) QStringLiteral(key)

/// The layouts' way to the dictionary: Texts.local("Start training").
class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static void SetLookup(std::function<QString(const QString& key)> lookup) { s_lookup = std::move(lookup); }
    /// The text of the key in the current language; the key itself when it has none.
    static QString Lookup(const QString& key) { return s_lookup ? s_lookup(key) : key; }
    Q_INVOKABLE QString local(const QString& key) const { return Lookup(key); }

private:
    static inline std::function<QString(const QString&)> s_lookup;
};
