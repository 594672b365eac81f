#pragma once

#include "backend/records/SystemRecords.h"
#include "platform/engine/Behaviour.h"
#include "platform/framework/forms/PageState.h"
#include "shell/forms/UIViewForm.h"

#include <QVersionNumber>

/// A row of the about page: one category of the questions and texts.
class AboteTextButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the about page")
    Q_PROPERTY(ButtonState* btn READ Btn CONSTANT)
    Q_PROPERTY(QString total READ Total CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)

public:
    AboteTextButton(const FaqTypeListDataItem& item, QObject* parent);

    ButtonState* Btn() { return &btn; }
    QString Total() const { return faqTypeListDataItem.typeName; }
    QString Icon() const { return faqTypeListDataItem.typeUrl; }

    FaqTypeListDataItem faqTypeListDataItem;
    ButtonState btn;
};

/// A row of a list page: one entry, which opens as a page of text.
class AboteTextButton2 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list page")
    Q_PROPERTY(ButtonState* btn READ Btn CONSTANT)
    Q_PROPERTY(QString total READ Total CONSTANT)

public:
    AboteTextButton2(const FaqInfoListDataItem& item, QObject* parent);

    ButtonState* Btn() { return &btn; }
    QString Total() const { return faqTypeListDataItem.fqTitle; }

    FaqInfoListDataItem faqTypeListDataItem;
    ButtonState btn;
};

/// The about page: the categories that the backend lists, each opening the page that its type calls for.
class E04AbotePage : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(LoadState, CategoriesState)
    UI_FIELD(ButtonState, RetryCategories)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    QVariantList Rows() const
    {
        QVariantList rows;
        for (QObject* row : m_rows)
            rows << QVariant::fromValue(row);
        return rows;
    }

    /// The page that a category of this type opens.
    static QString FormOfType(int typeId);

signals:
    void rowsChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void Load();
    void Rebuild(const QList<FaqTypeListDataItem>& categories);
    void Choose(const FaqTypeListDataItem& category);

    QList<QObject*> m_rows;
};

/// The entries of one category, and last the check for a newer version. A feedback button, where the layout has one,
/// opens the feedback page.
class E04AbotePage2 : public UIViewForm {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(TextState, total)
    UI_FIELD(LoadState, EntriesState)
    UI_FIELD(ButtonState, RetryEntries)
    /// The version row, which comes with the entries.
    UI_FIELD(ObjectState, CheckNewVersionRow)
    /// Shown only where the layout offers feedback.
    UI_FIELD(ButtonState, feedbackButton)
    Q_PROPERTY(bool offersFeedback MEMBER offersFeedback)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    QVariantList Rows() const
    {
        QVariantList rows;
        for (QObject* row : m_rows)
            rows << QVariant::fromValue(row);
        return rows;
    }

    bool offersFeedback = false;

signals:
    void rowsChanged();

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;

private:
    void Load();
    void Rebuild(const QList<FaqInfoListDataItem>& entries);
    void Choose(const FaqInfoListDataItem& entry);

    std::optional<FaqTypeListDataItem> m_category;
    QList<QObject*> m_rows;
    /// Counts the openings, so that the reply to an earlier one changes nothing.
    int m_visit = 0;
};

/// The version row: compares the app's version with the backend's newest and offers the update when the app is older.
class E04ChechNewVersion : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    UI_FIELD(ButtonState, button)
    /// The app's own version, shown on the row.
    UI_FIELD(TextState, version)

public:
    enum class Comparison { Older, Equal, Newer };
    /// None when either is not a dotted version of two to four numbers.
    static std::optional<Comparison> Compare(const QString& app, const QString& backend);
    /// Raises the update pop-up; update type 0 makes the update mandatory.
    static void UpdataVer(const QString& description, int updateType);

    void Check();

protected:
    void Start() override;

private:
    bool m_checking = false;
};
