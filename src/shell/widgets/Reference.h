#pragma once

#include <QPointer>

// clang-format off

/// A reference to another object that the layout sets, and that reads as none once that object is gone:
/// REFERENCE(QQuickItem, bg). What follows it is public.
#define REFERENCE(Type, name)                                                   \
    Q_PROPERTY(Type* name READ name##Reference WRITE set_##name NOTIFY name##Changed) \
public:                                                                         \
    QPointer<Type> name;                                                        \
    Type* name##Reference() const { return name; }                              \
    void set_##name(Type* value)                                                \
    {                                                                           \
        if (name == value)                                                      \
            return;                                                             \
        name = value;                                                           \
        emit name##Changed();                                                   \
    }                                                                           \
    Q_SIGNAL void name##Changed();

// clang-format on
