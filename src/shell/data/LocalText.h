#pragma once

#include "platform/engine/Behaviour.h"

/// Translates the text of the item that carries it, once. For a text written in a layout, Texts.local does the same
/// and lets the dictionary check find the key.
class LocalText : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString keyWord MEMBER KeyWord)

public:
    QString KeyWord; ///< When it is blank, the item's own text is the key.
    QString orgKey;  ///< The key that was looked up.

    void ChangeText();

protected:
    void Awake() override { ChangeText(); }
};
