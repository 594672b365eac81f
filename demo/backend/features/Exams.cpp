/*
 * Opens an exam, takes its result once and tells whether the user has passed the level. StartExam
 * stores a row under a fresh key; SaveResult must bring that key back for the same stage and user,
 * and fills in the score. Both check the request's signature before they touch the database.
 */
#include "Features.h"

#include <QCryptographicHash>

namespace {

enum ExamStatus { LevelPassed, Passed, Failed };

void CheckSignature(Call& call, QStringList fields)
{
    // Sorting by name makes the signed text independent of the order in the call: score and
    // examKey give "examKey=K&score=70&", followed by options.examKey.
    fields.sort();
    QString text;
    for (const QString& field : fields)
        text += field + '=' + call.Text(field) + '&';
    const QByteArray digest = QCryptographicHash::hash((text + call.options.examKey).toUtf8(), QCryptographicHash::Md5);
    // Not status 401 or 403, which would tell the app that its login has ended.
    if (call.request.headers.value("param-sign") != digest.toHex())
        throw Refusal{Say("The request's signature is wrong.", "请求签名错误。")};
}

Response StartExam(Call& call)
{
    CheckSignature(call, {"stageUuid"});
    const QString key = NewUuid();
    call.db.Run("INSERT INTO exams (examKey, user, stageUuid) VALUES (?, ?, ?)",
                {key, call.user, call.Text("stageUuid")});
    return call.Data(key);
}

Response SaveResult(Call& call)
{
    CheckSignature(call, {"score", "stageUuid", "examKey", "examVideoOssUuid"});
    const int score = call.Int("score");
    const QString stage = call.Text("stageUuid");
    // A null score marks an open exam, so a second result for the same key changes no row and is
    // refused.
    if (!call.db.Run(
            "UPDATE exams SET score = ?, video = ? WHERE examKey = ? AND user = ? AND stageUuid = ? AND score IS NULL",
            {score, call.Text("examVideoOssUuid"), call.Text("examKey"), call.user, stage}))
        throw Refusal{Say("This assessment is not open.", "该测评未开始或已结束。")};

    const QJsonObject exam = call.content.Section("exam").toObject();
    const int passMark = exam["qualifiedScore"].toInt();
    // Counted after the update, so this result is included. With a passMark of 60 and a
    // qualifiedCount of 3, a score of 59 is Failed, a second pass is Passed and the third is
    // LevelPassed.
    const int passes = call.db
                           .Value("SELECT count(*) FROM exams WHERE user = ? AND stageUuid = ? AND score >= ?",
                                  {call.user, stage, passMark})
                           .toInt();
    const ExamStatus status = score < passMark                        ? Failed
                            : passes < exam["qualifiedCount"].toInt() ? Passed
                                                                      : LevelPassed;
    return call.Data(
        Merged(exam, {{"score", score}, {"examStatus", status}, {"userStageQualifiedCount", QString::number(passes)}}));
}

} // namespace

Routes ExamRoutes()
{
    return {
        {Post, "/vexo-api/zmk/startExam", Token, StartExam},
        {Post, "/vexo-api/zmk/saveExamResult", Token, SaveResult},
    };
}
