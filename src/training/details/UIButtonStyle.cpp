/*
 * Turns the backend's button kind into a ground key, a caption colour and a rich-text caption.
 * SetButtonTypeStyle changes the state and takes its text from the static Caption, which touches
 * none.
 */
#include "UIButtonStyle.h"

#include "shell/widgets/text/KorvatoExtension.h"
#include "ui/ThemeColour.h"

QString UIButtonStyle::Caption(const CourseButtonType& buttonType, const QString& sectionName)
{
    // Splitting comes before escaping, so "A|B" yields A, a line break, then B at 36px.
    const QStringList pieces = buttonType.msg.split('|');
    QString caption = pieces.value(0).toHtmlEscaped();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        caption += "<br><span style=\"font-size:36px\">" + pieces[i].toHtmlEscaped() + "</span>";
    if (buttonType.type == CourseButtonType::Start) {
        QString name = sectionName;
        if (KorvatoExtension::CalculatePlaces(name) > 8)
            name = KorvatoExtension::InterceptPlaces(name, 8) + "...";
        // Escaped after the cut, so that no entity is cut in half.
        caption += QChar(0x3000) + name.toHtmlEscaped();
    }
    return caption;
}

void UIButtonStyle::SetButtonTypeStyle(const std::optional<CourseButtonType>& buttonType, const QString& sectionName)
{
    if (!buttonType)
        return;
    ButtonText.setText(Caption(*buttonType, sectionName));
    const QString& type = buttonType->type;
    // A type outside these four gets the caption but keeps the colour and ground set before.
    if (type == CourseButtonType::Start || type == CourseButtonType::Redeem) {
        setTextColor(ThemeColour("text"));
        setButtonBg("type" + type);
    } else if (type == CourseButtonType::BuyCourse || type == CourseButtonType::BuyMembership) {
        setTextColor(ThemeColour("background"));
        setButtonBg("type" + type);
    }
}
