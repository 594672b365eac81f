#include "Client.h"

#include "backend/http/HttpClient.h"
#include "platform/engine/Json.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/forms/UIPopup.h"
#include "shell/events/SharedEvents.h"

using namespace std::chrono_literals;

Client::Client()
{
    settings.KorvatoWebApiAddrSetting.Addrs = {{true, "Test", server.Address(), {}}};
    settings.ExamAppKey = "TESTKEY123";
    settings.AnalyticsAddress = server.Address() + "/analytics?project=test";
    Restart();
    SignIn(Token);
}

void Client::Restart()
{
    SteppedBackend::Restart();
    Listen();
}

void Client::ChangeScene(const QString& components)
{
    LoadSceneWith(components);
    Listen();
}

void Client::Listen()
{
    GameEntry::Event->Subscribe<WebRequestFailEvent>(&m_listener,
                                                     [this](const auto& event) { announced << event.ResopnCode; });
}

void Client::SignIn(const QString& token, const QString& profile)
{
    UserData().SetUserLoginData({token, "13900001111", "86", "1.0.0"});
    UserData().SetUserinfo({{}, Json::FromText<UserInfoVO>(profile.toUtf8()).value()});
}

void Client::Pass(float seconds)
{
    for (Duration passed{}; passed < FromSeconds(seconds); passed += FrameTime) {
        clock.Advance(FrameTime);
        FrameLoop::Instance().Step();
    }
}

void Client::Settle()
{
    HttpClient::Drain(20s);
    FrameLoop::Instance().Step();
    FrameLoop::Instance().Step();
}

QStringList Client::Toasts()
{
    QStringList texts;
    for (const UIPopup* popup : Screen::Instance().Stage()->findChildren<UIPopup*>())
        texts << popup->Labels.at(0)->text();
    return texts;
}
