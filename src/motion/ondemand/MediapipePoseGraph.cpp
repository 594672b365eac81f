/*
 * Answers one camera picture with one pose within the call: a pooled frame is filled from the
 * camera and pushed into the graph, and the caller waits for the detector before the result is
 * fetched. The pool's collections are static and guarded by one mutex, because frames may come
 * back on other threads. Init has to start the graph first; until then a frame is released without
 * an answer. The camera part gets permission, opens a stream and waits until its picture has a
 * plausible size.
 */
#include "MediapipePoseGraph.h"

#include "platform/devices/Permissions.h"
#include "platform/engine/SceneObjects.h"

KorvatoTextureFramePool::Shared& KorvatoTextureFramePool::State()
{
    // Frames may come back after the pool's object is gone.
    static Shared state;
    return state;
}

void KorvatoTextureFramePool::SetDimension(int width, int height)
{
    Shared& state = State();
    const std::scoped_lock lock(state.lock);
    // The first caller fixes the size; later calls change nothing, even when another camera
    // delivers a different size.
    if (state.isSetDimension)
        return;
    state.textureWidth = width;
    state.textureHeight = height;
    state.isSetDimension = true;
}

TextureFrame* KorvatoTextureFramePool::GetTextureFrame(const CameraStream& webCamTexture)
{
    SetDimension(webCamTexture.Size().width(), webCamTexture.Size().height());
    Shared& state = State();
    std::unique_ptr<TextureFrame> frame;
    {
        // Held only while the queue is touched. GetTextureWidth and GetTextureHeight below take
        // the same mutex, which is not recursive, so keeping it would deadlock.
        const std::scoped_lock lock(state.lock);
        if (!state.availableTextureFrames.empty()) {
            frame = std::move(state.availableTextureFrames.front());
            state.availableTextureFrames.pop_front();
        }
    }
    if (!frame)
        frame = std::make_unique<TextureFrame>(GetTextureWidth(), GetTextureHeight(), &OnTextureFrameRelease);
    frame->CopyTextureFrom(webCamTexture);
    // Taken before the frame moves into the map. The pool keeps ownership, and the caller's
    // pointer is good until the frame is released.
    TextureFrame* const handed = frame.get();
    const std::scoped_lock lock(state.lock);
    // The key is the name by which OnTextureFrameRelease finds the frame again.
    state.textureFramesInUse.emplace(handed->GetNativeTexturePtr(true), std::move(frame));
    return handed;
}

void KorvatoTextureFramePool::OnTextureFrameRelease(quint64 textureName, quintptr)
{
    Shared& state = State();
    const std::scoped_lock lock(state.lock);
    const auto found = state.textureFramesInUse.find(textureName);
    // An unknown name is ignored, so a second release of the same frame does nothing.
    if (found == state.textureFramesInUse.end())
        return;
    std::unique_ptr<TextureFrame> frame = std::move(found->second);
    state.textureFramesInUse.erase(found);
    // Only frames of the pool's size are reused; others are destroyed on return.
    if (frame->width == state.textureWidth && frame->height == state.textureHeight)
        state.availableTextureFrames.push_back(std::move(frame));
}

int KorvatoTextureFramePool::frameCount() const
{
    Shared& state = State();
    const std::scoped_lock lock(state.lock);
    return int(state.availableTextureFrames.size() + state.textureFramesInUse.size());
}

int KorvatoTextureFramePool::GetTextureWidth() const
{
    const std::scoped_lock lock(State().lock);
    return State().textureWidth;
}

int KorvatoTextureFramePool::GetTextureHeight() const
{
    const std::scoped_lock lock(State().lock);
    return State().textureHeight;
}

void MediapipePoseGraph::Init()
{
    if (m_isRuning)
        return;
    StartGraph();
}

void MediapipePoseGraph::StartGraph()
{
    // The handle is kept after the routine ends, so the graph is started at most once.
    if (graphRunner)
        return;
    if (useGPU) {
        Log::Error("The pose detector has no GPU path on this platform");
        return;
    }
    graphRunner = StartCoroutine(Run());
}

Routine MediapipePoseGraph::Run()
{
    graph = item() ? GetComponent<PoseTrackingGraph>(item()) : nullptr;
    if (!graph)
        co_return;
    graph->Initialize();
    graph->StartRun(QImage()).ThrowIfFailed();
    // Set last: if StartRun fails, the exception leaves this false and GetPoseValue keeps refusing
    // frames.
    m_isRuning = true;
}

PoseTrackingValuePtr MediapipePoseGraph::GetPoseValue(const CameraStream* webCamTexture)
{
    // The empty size must be refused here, because the first picture fixes the pool's dimensions
    // for good.
    if (!webCamTexture || !webCamTexture->IsPlaying() || webCamTexture->Size().isEmpty())
        return nullptr;
    KorvatoTextureFramePool* const pool = KorvatoTextureFramePool::Instance();
    if (!pool)
        return nullptr;
    return GetPoseValue(*pool->GetTextureFrame(*webCamTexture));
}

PoseTrackingValuePtr MediapipePoseGraph::GetPoseValue(TextureFrame& nextFrame)
{
    // Before the graph runs there is nothing to push into, and nothing would answer.
    if (!m_isRuning || !graph) {
        nextFrame.Release();
        return nullptr;
    }
    graph->PushInput(nextFrame).ThrowIfFailed();
    // Blocks the caller. The order push, wait, fetch matters: without the wait, the answer might
    // not be there yet.
    DemoGraph::WaitForDetector().ThrowIfFailed();
    return graph->FetchNextPoseTrackingValue();
}

Routine KorvatoWebCamTextureUI::StartWebCamFrontFacing(std::function<void(bool)> OnStartedWebcam)
{
    const std::vector<CameraDevice> devices = Devices::Get<Camera>().Devices();
    if (devices.empty()) {
        OnStartedWebcam(false);
        co_return;
    }
    const std::optional<CameraDevice> front = GetWebCamDevices(true);
    // Without a front camera, the first device in the list is used.
    co_await StartWebCam(front.value_or(devices.front()), std::move(OnStartedWebcam));
}

// Both parameters are taken by value, so that the coroutine holds its own copies while it is
// suspended.
Routine KorvatoWebCamTextureUI::StartWebCam(CameraDevice camDevice, std::function<void(bool)> OnStartedWebcam)
{
    webCamDevice = camDevice;
    // The picture is detached before the stream is destroyed, or it would be left with a dangling
    // pointer.
    if (_rawImage)
        _rawImage->SetSource(nullptr);
    if (m_webCamTexture) {
        m_webCamTexture->Stop();
        m_webCamTexture.reset();
    }
    Permissions& permissions = Devices::Get<Permissions>();
    if (!permissions.Has(Permissions::Camera)) {
        // Shared with the callback, so the flag outlives this routine if the answer comes late.
        // The answer itself is not read; the permission is queried again below.
        auto answered = std::make_shared<bool>(false);
        permissions.Request(Permissions::Camera, [answered](PermissionAnswer) { *answered = true; });
        const auto hasAnswer = [answered] { return *answered; };
        co_await Until(hasAnswer);
    }
    if (!permissions.Has(Permissions::Camera)) {
        if (OnStartedWebcam)
            OnStartedWebcam(false);
        co_return;
    }
    m_webCamTexture = Devices::Get<Camera>().Open(camDevice, {Width, Height}, FPS);
    if (_rawImage)
        _rawImage->SetSource(m_webCamTexture.get());
    if (m_webCamTexture)
        m_webCamTexture->Play();
    // Counts checks, not time: the wait ends at the first check with a usable picture, or at the
    // 501st without one. The predicate's reference stays valid because the budget lives in the
    // coroutine's frame.
    int budget = MAX_FRAMES_TO_BE_INITIALIZED;
    const auto ready = [this, &budget] { return isWebCamTextureInitialized() || --budget < 0; };
    co_await Until(ready);
    if (OnStartedWebcam)
        OnStartedWebcam(isWebCamTextureInitialized());
}

void KorvatoWebCamTextureUI::SwitchWebCam()
{
    // Needs a camera that already delivers and at least two devices. The empty callback passed
    // below is why StartWebCam tests its callback before each call.
    if (!isWebCamTextureInitialized() || !webCamDevice || Devices::Get<Camera>().Devices().size() < 2)
        return;
    if (const std::optional<CameraDevice> other = GetWebCamDevices(!webCamDevice->isFrontFacing))
        StartCoroutine(StartWebCam(*other, {}));
}

std::optional<CameraDevice> KorvatoWebCamTextureUI::GetWebCamDevices(bool frontFacing)
{
    // The first device facing the wanted way wins.
    for (const CameraDevice& device : Devices::Get<Camera>().Devices()) {
        if (device.isFrontFacing == frontFacing)
            return device;
    }
    return std::nullopt;
}

bool KorvatoWebCamTextureUI::isWebCamTextureInitialized() const
{
    // A stream may exist before its real size is known, so a width of 50 or less counts as not
    // ready.
    return m_webCamTexture && m_webCamTexture->Size().width() > TEXTURE_SIZE_THRESHOLD;
}

bool KorvatoWebCamTextureUI::isPlaying() const
{
    return isWebCamTextureInitialized() && m_webCamTexture->IsPlaying();
}

void KorvatoWebCamTextureUI::OnDestroy()
{
    // The stream dies with this object, while the picture may live on.
    if (_rawImage)
        _rawImage->SetSource(nullptr);
}
