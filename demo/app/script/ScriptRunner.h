#pragma once

#include <QStringList>

#include <functional>
#include <map>

/// One line of a script. Word 0 is the command. Asking for a word that is missing or malformed throws.
class ScriptLine {
public:
    explicit ScriptLine(const QString& text);

    bool Has(int index) const { return index < m_words.size(); }
    QString Word(int index) const;
    double Number(int index) const;
    double Number(int index, double fallback) const { return Has(index) ? Number(index) : fallback; }
    /// The position of the word among the choices.
    int Choice(int index, const QStringList& choices) const;
    /// Everything from that word on, blanks included; empty when there is none.
    QString Rest(int index) const;

private:
    QString m_text;
    QStringList m_words;
};

/// Runs a script against the running app. A command fails by throwing Error.
class ScriptRunner {
public:
    using Command = std::function<void(const ScriptLine&)>;
    static constexpr double DefaultPatience = 10;

    /// From now on a QML warning fails the script.
    explicit ScriptRunner(QString failureShot);
    ~ScriptRunner();
    Q_DISABLE_COPY_MOVE(ScriptRunner)

    void Add(const QString& name, Command command) { m_commands[name] = std::move(command); }

    /// Throws, naming the line, at the first failure. "-" is standard input.
    void Run(const QString& path);

    /// Lets the app run until the condition holds. False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = DefaultPatience);
    /// Lets the app take in what was just done to it.
    void Settle();
    /// Writes a line to standard output.
    static void Print(const QString& text);

private:
    void Execute(const ScriptLine& line);

    const QString m_failureShot;
    std::map<QString, Command> m_commands;
};
