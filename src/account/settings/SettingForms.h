#pragma once

#include "backend/records/ConfigRecords.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"
#include "shell/widgets/small/ToggleGroup.h"

/// The settings menu: membership, personal information, the questionnaire, coupons, the about pages, the language and
/// the order records.
class SettingHomeForm : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, MembersBtn)
    UI_FIELD(ButtonState, NewEvaluationBtn)
    UI_FIELD(ButtonState, MyInfoBtn)
    UI_FIELD(ButtonState, CardVoucherPackage)
    UI_FIELD(ButtonState, LanguageListBtn)
    UI_FIELD(ButtonState, About)
    /// The name of the language in use, beside the language entry.
    UI_FIELD(TextState, LanguageName)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnReveal() override;
    void OnButtonClickMessage(const ButtonMessage& message) override;
};

/// One row of the language page: a language of the configuration and its toggle.
class LanguageToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the language page")
    Q_PROPERTY(ToggleState* toggle READ Toggle CONSTANT)
    Q_PROPERTY(QString toggleName READ ToggleName CONSTANT)

public:
    LanguageToggle(const LanguageItem& data, QObject* parent);

    ToggleState* Toggle() { return &toggle; }
    QString ToggleName() const { return Data.name; }

    LanguageItem Data;
    ToggleState toggle;
};

/// The languages of the configuration, one of them chosen. The choice is stored at once and, when the page closes
/// with another language than it opened with, the scene starts again in it.
class E00_1_LanguageSetting : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    QVariantList Rows() const
    {
        QVariantList rows;
        for (QObject* row : m_rows)
            rows << QVariant::fromValue(row);
        return rows;
    }

    /// The scene to load again after a change: the main one when it runs, else the login.
    static QString SceneToReload();

    std::map<QString, LanguageToggle*> toggles;
    QString currentLanguage;
    bool isLoginPage = false;

signals:
    void rowsChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;

private:
    void Choose(const QString& code);

    ToggleGroup toggleGroup;
    QList<QObject*> m_rows;
};

/// The smart-course screen: the concise training display on or off.
class E02_6_Form : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ToggleState, conciseToggle)
    UI_FIELD(ToggleState, smartToggle)

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    ToggleGroup m_group;
};
