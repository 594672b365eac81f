/*
 * Takes a player's icon from the running camera and keeps it as a PNG file, and holds the latest
 * screenshot in memory. A delayed save waits on the routine host, then looks up the camera and the
 * current landmarks, cuts the face out and writes the file. Failures end in a log line or a null
 * result, not in an exception raised here.
 */
#include "IconManager.h"

#include "TextureExtensions.h"
#include "games/input/InputHelper.h"
#include "motion/capture/PoseControlComponent.h"
#include "motion/capture/WebCamScreenController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "shell/GameEntry.h"
#include "shell/pools/GlobalCoroutine.h"

#include <QDir>
#include <QQuickWindow>

#include <cmath>

namespace {

/// A name as a file name: separators and the names of the folder and its parent would lead elsewhere.
QString FileNameOf(QString playerName)
{
    // The null character is replaced along with both kinds of slash, so "a/b" becomes "a_b".
    playerName.replace('/', '_').replace('\\', '_').replace(QChar(0), '_');
    // The fill keeps the length: ".." becomes "__".
    if (playerName == "." || playerName == "..")
        playerName.fill('_');
    return playerName;
}

// Without a host the routine is not started, and the capture does not take place.
void StartOnHost(Routine routine)
{
    if (GlobalCoroutine* host = GlobalCoroutine::Instance())
        host->StartCoroutine(std::move(routine));
}

} // namespace

QString IconManager::IconDir()
{
    return Engine::Instance().Folders().data + "/playericons";
}

QString IconManager::IconPath(const QString& playerName)
{
    return IconDir() + "/" + FileNameOf(playerName) + ".png";
}

QImage IconManager::GetIcon(const QString& playerName)
{
    if (playerName.isEmpty()) {
        Log::Error("玩家名空");
        return {};
    }
    const QString path = IconPath(playerName);
    QImage icon = TextureExtensions::LoadTexture2D(path);
    if (icon.isNull()) {
        Log::Error("不存在icon:" + path);
        return {};
    }
    Log::Error("找到icon:" + path);
    return icon;
}

void IconManager::SaveIcon(const QString& playerName, const QImage& picture)
{
    if (playerName.isEmpty()) {
        Log::Error("保存icon 失败 玩家名为空");
        return;
    }
    if (picture.isNull()) {
        Log::Error("保存icon 失败 头像为空");
        return;
    }
    // The folder has to exist before the file is written into it.
    MakePrivateFolder(IconDir());
    const QString path = IconPath(playerName);
    Log::Info("保存头像:" + path);
    if (!TextureExtensions::SaveFile(picture, path))
        Log::Error("保存icon 失败 " + path);
}

void IconManager::SaveIcon(const QString& playerName)
{
    StartOnHost(DelaySaveIcon_v2(playerName, IconDelay));
}

// Each link of the chain may be absent, and any gap gives null just as a stopped camera does.
// Callers look the stream up when they need it instead of holding the pointer across a wait.
const CameraStream* IconManager::PlayingCamera()
{
    PoseControlComponent* const pose = GameEntry::PoseControl.get();
    WebCamScreenController* const screen = pose ? pose->camScreenController.data() : nullptr;
    const CameraStream* const camera = screen ? screen->GetWebCamTexture() : nullptr;
    return camera && camera->IsPlaying() ? camera : nullptr;
}

// In a 640 by 480 picture, ears 0.125 apart at one height give d = 80 and a square of side 160.
// With the nose at (0.0625, 0.5) it would start at x = -40, so the result is x 0, y 160, width
// 120, height 160.
std::optional<QRect> IconManager::FaceRect(QSize picture, const NormalizedLandmarkList& landmarks)
{
    if (int(landmarks.size()) < PoseLandmarkCount)
        return std::nullopt;
    const int W = picture.width();
    const int H = picture.height();
    const NormalizedLandmark& nose = landmarks[0];
    const NormalizedLandmark& leftEar = landmarks[7];
    const NormalizedLandmark& rightEar = landmarks[8];
    // Landmarks are shares of the picture's width and height, so they are scaled to pixels before
    // the distance is taken; otherwise a picture that is not square would distort it.
    const float d = std::hypot((leftEar.x - rightEar.x) * W, (leftEar.y - rightEar.y) * H);
    const int s = int(2 * d);
    const int m = int(nose.x * W - d);
    const int l = int(nose.y * H - d);
    // The first min takes off what sticks out above the picture, the second what sticks out below;
    // the width does the same for left and right.
    const int height = s + std::min(l, 0) + std::min(H - s - l, 0);
    const int width = s + std::min(m, 0) + std::min(W - s - m, 0);
    // A square wholly outside the picture ends up here, and so do ears that fall on one point,
    // where s is 0.
    if (height < 1 || width < 1)
        return std::nullopt;
    return QRect(std::max(m, 0), std::max(l, 0), width, height);
}

void IconManager::SaveFace(const QString& playerName, const QImage& picture,
                           const std::optional<NormalizedLandmarkList>& landmarks)
{
    if (!landmarks || int(landmarks->size()) < PoseLandmarkCount) {
        Log::Error("没有骨骼点 保存整图");
        SaveIcon(playerName, picture);
        return;
    }
    // With landmarks but no usable face nothing is written, so an icon saved earlier stays; the
    // whole picture is used only when landmarks are missing or too few.
    const std::optional<QRect> face = FaceRect(picture.size(), *landmarks);
    if (!face)
        return;
    SaveIcon(playerName, TextureExtensions::SpTexture2D(picture, face->x(), face->y(), face->width(), face->height()));
    Log::Info("提取头像保存成功");
}

// The name is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine IconManager::DelaySaveIcon_v2(QString playerName, float delay)
{
    co_await Seconds(delay);
    const CameraStream* const camera = PlayingCamera();
    if (!camera) {
        Log::Error("摄像头未启动 无法保存头像");
        co_return;
    }
    SaveFace(playerName, TextureExtensions::ToTexture2D(*camera), InputHelper::LandmarkList);
}

Routine IconManager::DelaySaveIcon(QString playerName, float delay)
{
    co_await Seconds(delay);
    if (const CameraStream* camera = PlayingCamera())
        SaveIcon(playerName, TextureExtensions::ToTexture2D(*camera));
}

// Each capture replaces the one before; LastScreen returns a reference, so a caller that wants to
// keep a picture has to copy it.
void IconManager::CapScreen()
{
    s_lastScreen = Screen::Instance().Window().grabWindow();
}

void IconManager::CapScreen(float delay)
{
    StartOnHost(DelayCapScreen(delay));
}

Routine IconManager::DelayCapScreen(float delay)
{
    co_await Seconds(delay);
    Log::Info("截屏");
    CapScreen();
}
