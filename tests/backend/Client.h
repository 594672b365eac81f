#pragma once

#include "ScriptedServer.h"
#include "backend/KorvatoWebAPI.h"
#include "backend/userdata/UserDataConfigComponent.h"
#include "tests/support/SteppedBackend.h"

/// What a request's callbacks were given.
template <typename Reply = ResponseData>
struct Outcome {
    OnSuccess<Reply> Ok()
    {
        return [this](const Reply& reply) { replies << reply; };
    }
    OnFailure Fail()
    {
        return [this](const ResponseData& failure) { failures << failure.ToString(); };
    }
    qsizetype Answers() const { return replies.size() + failures.size(); }

    QList<Reply> replies;
    QStringList failures;
};

/// The backend in a scene that carries the services and no page, talking to a scripted server. "user-1" is signed in.
class Client : public SteppedBackend {
protected:
    static inline const QString Token = "tok-123";

    Client();

    /// A new run on the same profile.
    void Restart();
    void ChangeScene(const QString& components = {});
    void SignIn(const QString& token, const QString& profile = R"({"userInfo":{"uuid":"user-1"}})");

    /// Lets game time pass, frame by frame, while the network stands still.
    void Pass(float seconds);
    /// Lets every request under way be answered, and the events that follow be delivered.
    void Settle();

    /// Runs an operation to its answer.
    template <typename Reply = ResponseData>
    Outcome<Reply> Ask(const auto& operation)
    {
        Outcome<Reply> outcome;
        operation(outcome.Ok(), outcome.Fail());
        EXPECT_TRUE(StepUntil([&] { return outcome.Answers() > 0; }));
        Settle();
        return outcome;
    }

    /// The texts of the toasts that are showing or waiting.
    static QStringList Toasts();
    static UserDataConfigComponent& UserData() { return *GameEntry::UserData.get(); }

    LogCapture log;
    ScriptedServer server;
    QList<int> announced; ///< The codes of the WebRequestFailEvents.

private:
    void Listen();

    QObject m_listener;
};
