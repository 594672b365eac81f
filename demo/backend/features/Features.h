#pragma once

#include "demo/backend/server/Call.h"

// Each feature is one file that ends in its table of routes.
Routes AccountRoutes();
Routes ControlRoutes();
Routes CouponRoutes();
Routes CourseRoutes();
Routes CourseRightsRoutes();
Routes ExamRoutes();
Routes FileRoutes();
Routes MessageRoutes();
Routes OrderRoutes();
Routes PlayRoutes();
Routes ProfileRoutes();
Routes StatisticsRoutes();
Routes SystemRoutes();

using enum Route::Method;
using enum Route::Access;

/// Answers with a list of the content as it stands.
Handler Fixture(const QString& list);
/// Answers a report that needs these fields and changes nothing.
Handler Acknowledge(const QStringList& fields = {});

// What the features need of each other.

/// Copies those of the fields that the request has into the columns of the same names.
void StoreFields(Call& call, const QString& table, const QString& uuid, const QStringList& fields);
/// The made-up users of the rankings and groups, best first: {uuid, name, absUrl, minutes, monthMinutes, score}.
Rows Athletes(Call& call);
/// The address of a user's picture, from the identifier of its upload.
QString AvatarAddress(Call& call, const QString& upload);

bool IsMember(Call& call);
void ExtendMembership(Call& call, const QString& user, int days);
bool OwnsCourse(Call& call, const QString& course);
void GrantCourse(Call& call, const QString& user, const QString& course);
void RememberInHistory(Call& call, const QString& course);
/// The video that the field names, with the uuid of its course as courseUuid.
QJsonObject RequestedVideo(Call& call, const QString& field);

/// A message is {messageTypeUuid, title, content, type, picturePath}.
void SendMessage(Call& call, const QString& user, const QJsonObject& message);

/// The caller's run that the field videoPlayUuid names.
QJsonObject RequestedPlay(Call& call);
/// The caller's place among the best scores of a video, from 1; 0 without a scored run.
int VideoRank(Call& call, const QString& video);
/// Gives a new user the demo user's earlier training of the content's "demoHistory", dated back from today.
void SeedHistory(Call& call, const QString& user);
/// The caller's training totals, as the profile carries them.
QJsonObject TrainingTotals(Call& call);
