/*
 * Translates one line of a script into either an action on the server process or a request to its
 * control interface. Start and stop go to the process; other commands have their words turned into
 * named fields and are sent on, so an unknown command is left for the server to judge.
 */
#include "BackendCommand.h"

#include "BackendControl.h"
#include "BackendProcess.h"
#include "platform/engine/Log.h"

QString RunBackendCommand(const QString& line, const BackendControl& control, BackendProcess* process)
{
    QStringList words = QProcess::splitCommand(line);
    if (words.isEmpty())
        throw Error("backend needs a command");
    const QString command = words.takeFirst();

    if (command == "start" || command == "stop") {
        if (!process)
            throw Error("The backend was started by someone else");
        // A script's stop kills the server at once, without the orderly end that
        // BackendProcess::Stop asks for.
        command == "start" ? process->Start() : process->Kill();
        return {};
    }

    // The fields that a command's leading words stand for. Any field can also be written NAME=VALUE.
    static const QMap<QString, QStringList> leading{
        {"fail", {"name", "mode", "value"}},
        {"clear", {"name"}},
        {"requests", {"name"}},
        {"table", {"name"}},
        {"push", {"type"}},
        {"version", {"versionNo", "updateType"}},
        {"config", {"key", "value"}},
        {"message", {"title", "content"}},
    };
    // A copy, because the loop takes names off it while the static table must stay whole for the
    // next call. A command not in the table gets an empty list and accepts only NAME=VALUE words.
    QStringList names = leading.value(command);
    BackendControl::Fields fields;
    // "fail login status 500 once" becomes name=login, mode=status, value=500, once=true. A
    // NAME=VALUE word uses up no leading name, and it is split at its first equals sign, so
    // "value=a=b" gives the value "a=b".
    for (const QString& word : words) {
        if (command == "fail" && word == "once")
            fields.emplace_back("once", "true");
        else if (word.contains('='))
            fields.emplace_back(word.section('=', 0, 0), word.section('=', 1));
        else if (!names.isEmpty())
            fields.emplace_back(names.takeFirst(), word);
        else
            throw Error("backend " + command + " does not take " + word);
    }
    const QJsonValue data = control.Command(command, fields);
    // Only an array is printed; other data, or none, gives an empty string.
    return data.isArray() ? QString(QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact)) : QString();
}
