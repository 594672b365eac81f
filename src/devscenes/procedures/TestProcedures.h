#pragma once

#include "platform/framework/Procedure.h"

/// A test of the framework's start: initialises the resources, logs the system's "DontMoveParts" as JSON meanwhile,
/// and then opens the settings page.
class TestProcedureMyMessage : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString FormAssetName =
        QStringLiteral("Assets/_Brennolt/Prefab/My/UIForm/UIView_E00_SettingHome.prefab");

protected:
    void OnEnter() override;
};

/// A test of the framework's start: initialises the resources and says when it is done.
class TestProcedureMypage : public ProcedureBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString DoneLine = QStringLiteral("初始化完成");

protected:
    void OnEnter() override;
};
