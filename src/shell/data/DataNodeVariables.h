#pragma once

#include "platform/framework/DataNodeComponent.h"
#include "shell/GameEntry.h"

struct CourseDetailsInfo;
struct CourseToShowInfo;
struct D06_HeartData;
struct DetectRedis;
struct TKorvatoUserVideoPlayLog;
struct VideoUrls;

/// The keys under which records travel from form to form.
namespace DataNoteConfig {
inline const QString CurrentCourseToShowInfo = "CurrentCourseToShowInfo";
inline const QString CurrentCourseDetailsInfo = "CurrentCourseDetailsInfo";
inline const QString CurrentCourseDetailsInfoVideoIndex = "CurrentCourseDetailsInfoVideoIndex";
inline const QString CurrentSSI = "CurrentSSI";
inline const QString CurrentVideoURLS = "CurrentVideoURLS";
inline const QString LastSelectedVideoMode = "LastSelectedVideoMode";
inline const QString PlayLog = "VarTKorvatoUserVideoPlayLog";
inline const QString HeartData = "VarD06_HeartData";
} // namespace DataNoteConfig

/// A data node's key together with the type of its value, so that writers and readers cannot disagree on either.
template <typename T, const QString& Key>
struct DataNodeVariable {
    static void Set(T value) { GameEntry::DataNode->SetData(Key, std::move(value)); }
    /// The value last set in this scene, until the next is; none before the first.
    static T* Get() { return GameEntry::DataNode->GetData<T>(Key); }
};

using VarCourseToShowInfo = DataNodeVariable<CourseToShowInfo, DataNoteConfig::CurrentCourseToShowInfo>;
using VarCourseDetailsInfo = DataNodeVariable<CourseDetailsInfo, DataNoteConfig::CurrentCourseDetailsInfo>;
using VarVideoIndex = DataNodeVariable<int, DataNoteConfig::CurrentCourseDetailsInfoVideoIndex>;
using VarDetectRedis = DataNodeVariable<std::shared_ptr<DetectRedis>, DataNoteConfig::CurrentSSI>;
using VarVideoUrls = DataNodeVariable<VideoUrls, DataNoteConfig::CurrentVideoURLS>;
using VarLastSelectedVideoMode = DataNodeVariable<int, DataNoteConfig::LastSelectedVideoMode>;
using VarTKorvatoUserVideoPlayLog = DataNodeVariable<TKorvatoUserVideoPlayLog, DataNoteConfig::PlayLog>;
using VarD06_HeartData = DataNodeVariable<D06_HeartData, DataNoteConfig::HeartData>;
