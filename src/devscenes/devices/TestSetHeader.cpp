#include "TestSetHeader.h"

#include "platform/framework/SettingComponent.h"
#include "platform/framework/Texts.h"
#include "shell/GameEntry.h"

#include <QRegularExpression>

bool TestSetHeader::IsToken(const QString& text)
{
    static const QRegularExpression hexadecimal(QString("^[0-9A-Fa-f]{%1}$").arg(TokenLength));
    return hexadecimal.match(text).hasMatch();
}

void TestSetHeader::Start()
{
    Token = GameEntry::Setting ? GameEntry::Setting->GetString(SettingKey) : QString();
    const QString key = Token.isEmpty() ? TEXT_KEY("No token is set")
                      : IsToken(Token)  ? TEXT_KEY("A token is set")
                                        : TEXT_KEY("The token set is not 32 hexadecimal digits");
    tokenState.setText(GameEntry::GetLocalText(key));
}
