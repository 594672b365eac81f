#include "UIButtonStyle.h"

#include "shell/widgets/text/KorvatoExtension.h"

QString UIButtonStyle::Caption(const CourseButtonType& buttonType, const QString& sectionName)
{
    const QStringList pieces = buttonType.msg.split('|');
    QString caption = pieces.value(0).toHtmlEscaped();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        caption += "<br><span style=\"font-size:36px\">" + pieces[i].toHtmlEscaped() + "</span>";
    if (buttonType.type == "1") {
        QString name = sectionName;
        if (KorvatoExtension::CalculatePlaces(name) > 8)
            name = KorvatoExtension::InterceptPlaces(name, 8) + "...";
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
    if (type == "1" || type == "2") {
        setTextColor(ThemeColour("text"));
        setButtonBg("type" + type);
    } else if (type == "3" || type == "4") {
        setTextColor(ThemeColour("background"));
        setButtonBg("type" + type);
    }
}
