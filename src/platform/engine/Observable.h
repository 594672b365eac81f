#pragma once

#include <QObject>

// clang-format off

/// A property with its getter, setter and change signal: OBSERVABLE(bool, active, setActive, true). The last
/// argument, the initial value, is optional. What follows it is public.
#define OBSERVABLE(Type, name, setter, ...)                             \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)   \
private:                                                                \
    Type m_##name{__VA_ARGS__};                                         \
public:                                                                 \
    Q_SIGNAL void name##Changed();                                      \
    Type name() const { return m_##name; }                              \
    void setter(Type value)                                             \
    {                                                                   \
        if (m_##name == value)                                          \
            return;                                                     \
        m_##name = std::move(value);                                    \
        emit name##Changed();                                           \
    }

/// One of a page's texts, pictures or controls (see PageState.h): UI_FIELD(TextState, Title). C++ writes
/// Title.setText(...), and the layout shows it with `field: form.Title`. What follows it is public.
#define UI_FIELD(Type, Name)                            \
    Q_PROPERTY(Type* Name READ Name##Field CONSTANT)    \
public:                                                 \
    Type Name{this, #Name};                             \
    Type* Name##Field() { return &Name; }

// clang-format on
