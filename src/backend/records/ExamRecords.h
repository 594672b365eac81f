/*
 * Plain reply records for the assessments, from the key that opens one to the result and the
 * certificate. Each reply inherits the envelope with its code and message.
 */
#pragma once

#include "ResponseData.h"

struct StartExam : ResponsePageData {
    QString data; ///< The exam key, which is sent back with the result.
};
BOOST_DESCRIBE_STRUCT(StartExam, (ResponsePageData), (data))

struct ExamResultsData {
    QString examName;
    int qualifiedScore = 0;
    int qualifiedCount = 0;
    int score = 0;
    int level = 0;
    int dan = 0;
    // A record that was never filled also reads 0, so check the envelope's code before taking it
    // as a pass.
    int examStatus = 0; ///< 0 the whole level is passed, 1 this assessment is passed, 2 not passed.
    QString levelName;
    QString danName;
    QString userStageQualifiedCount;
};
BOOST_DESCRIBE_STRUCT(ExamResultsData, (),
                      (examName, qualifiedScore, qualifiedCount, score, level, dan, examStatus, levelName, danName,
                       userStageQualifiedCount))

struct GetExamResult : ResponsePageData {
    ExamResultsData data;
};
BOOST_DESCRIBE_STRUCT(GetExamResult, (ResponsePageData), (data))

struct UserCertificateList : ResponsePageData {
    // The certificate's fields sit directly beside the envelope's, with no `data` member between
    // them.
    QString userUuid;
    int level = 0;
    int dan = 0;
    QString qualifiedTime;
    int certificateOssUuid = 0;
    QString levelName;
    QString danName;
};
BOOST_DESCRIBE_STRUCT(UserCertificateList, (ResponsePageData),
                      (userUuid, level, dan, qualifiedTime, certificateOssUuid, levelName, danName))
