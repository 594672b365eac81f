/*
 * Runs one TensorFlow Lite model through functions that are looked up in the shared library at run
 * time. The constructor reads and checks the file, builds model, delegate and interpreter in that
 * order, and runs once on zeros. After that a caller fills the span from Input, calls Invoke and
 * reads the spans from Output. Failures surface as Error, and what was already built is freed by
 * its handle.
 */
#include "NeuralNetwork.h"

#include "AssetManager.h"
#include "platform/engine/Log.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLibrary>

#include <tensorflow/lite/c/c_api.h>

#include <cstring>

// The runtime exports the XNNPACK delegate, several times faster than its own kernels, but has no header for it.
extern "C" {
struct TfLiteXNNPackDelegateOptions {
    std::int32_t threads;
    std::uint32_t flags;
};
TfLiteDelegate* TfLiteXNNPackDelegateCreate(const TfLiteXNNPackDelegateOptions* options);
void TfLiteXNNPackDelegateDelete(TfLiteDelegate* delegate);
}

namespace {

// The local QLibrary may go out of scope: its destructor does not unload the library, so the
// pointer stays valid.
QFunctionPointer Resolve(const char* name)
{
    QLibrary library(DetectorDirectory() + "/libtensorflowlite_c.so");
    const QFunctionPointer function = library.resolve(name);
    if (!function)
        throw Error("The inference runtime is not usable: " + library.errorString());
    return function;
}

// Declares a member with the type of the declared function and fills it by name: ModelCreate holds
// the address of TfLiteModelCreate. The declaration is used only for its type, so nothing has to
// be linked.
#define RUNTIME_FUNCTION(name)                                                                                         \
    decltype(&::TfLite##name) name = reinterpret_cast<decltype(name)>(Resolve("TfLite" #name))

struct Runtime {
    RUNTIME_FUNCTION(ModelCreate);
    RUNTIME_FUNCTION(ModelDelete);
    RUNTIME_FUNCTION(XNNPackDelegateCreate);
    RUNTIME_FUNCTION(XNNPackDelegateDelete);
    RUNTIME_FUNCTION(InterpreterOptionsCreate);
    RUNTIME_FUNCTION(InterpreterOptionsAddDelegate);
    RUNTIME_FUNCTION(InterpreterOptionsDelete);
    RUNTIME_FUNCTION(InterpreterCreate);
    RUNTIME_FUNCTION(InterpreterAllocateTensors);
    RUNTIME_FUNCTION(InterpreterGetInputTensor);
    RUNTIME_FUNCTION(InterpreterGetOutputTensor);
    RUNTIME_FUNCTION(InterpreterInvoke);
    RUNTIME_FUNCTION(InterpreterDelete);
    RUNTIME_FUNCTION(TensorByteSize);
    RUNTIME_FUNCTION(TensorData);
};

// The table is filled on the first call, and the language makes other threads wait meanwhile,
// which matters because PoseTracker loads two networks at once. If a lookup throws, the next call
// tries again.
const Runtime& TfLite()
{
    static const Runtime runtime;
    return runtime;
}

template <typename T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

// Pairs an object with its delete function. A null result throws here, before it can reach the
// next runtime call.
template <typename T>
Handle<T> Own(T* object, void (*destroy)(T*))
{
    if (!object)
        throw Error("The inference runtime refused a model");
    return {object, destroy};
}

QByteArray ReadModel(const ModelFile& model)
{
    QFile file(model.path);
    if (!file.open(QFile::ReadOnly))
        throw Error(QString("The model %1 cannot be read: %2").arg(model.path, file.errorString()));
    QByteArray bytes = file.readAll();
    // toHex writes lower-case digits, so the expected hash must be in lower case too. The bytes
    // checked are the same ones that are returned, with no second read.
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != model.sha256.toLatin1())
        throw Error(QString("The model %1 is damaged").arg(model.path));
    return bytes;
}

// The size counts floats, not bytes: 224 x 224 x 3 values must be 602112 bytes. The span is a view
// of the tensor's memory, so it must not outlive the network, and the next Invoke overwrites an
// output.
std::span<float> Values(const TfLiteTensor* tensor, std::size_t size)
{
    if (!tensor || TfLite().TensorByteSize(tensor) != size * sizeof(float))
        throw Error("A model has a tensor of the wrong size");
    return {static_cast<float*>(TfLite().TensorData(tensor)), size};
}

} // namespace

/// Each member must outlive those below it.
struct NeuralNetwork::Handles {
    // The model reads from these bytes without copying them, and the interpreter uses both model
    // and delegate. Members are destroyed from the last to the first, which frees the users before
    // what they use.
    QByteArray bytes;
    Handle<TfLiteModel> model{nullptr, nullptr};
    Handle<TfLiteDelegate> delegate{nullptr, nullptr};
    Handle<TfLiteInterpreter> interpreter{nullptr, nullptr};
};

NeuralNetwork::NeuralNetwork(const ModelFile& file, int threads)
    : m_handles(std::make_unique<Handles>())
{
    // References into m_handles, so each step is owned at once and is released if a later one
    // throws.
    auto& [bytes, model, delegate, interpreter] = *m_handles;
    bytes = ReadModel(file);

    const Runtime& runtime = TfLite();
    const TfLiteXNNPackDelegateOptions delegateOptions{threads, 0};
    model = Own(runtime.ModelCreate(bytes.constData(), bytes.size()), runtime.ModelDelete);
    delegate = Own(runtime.XNNPackDelegateCreate(&delegateOptions), runtime.XNNPackDelegateDelete);
    // Needed only until the interpreter exists, so it is a local that goes at the end of the
    // constructor.
    const auto options = Own(runtime.InterpreterOptionsCreate(), runtime.InterpreterOptionsDelete);
    runtime.InterpreterOptionsAddDelegate(options.get(), delegate.get());
    interpreter = Own(runtime.InterpreterCreate(model.get(), options.get()), runtime.InterpreterDelete);
    // The tensors have no memory until this succeeds, so it must come before the input is touched.
    if (runtime.InterpreterAllocateTensors(interpreter.get()) != kTfLiteOk)
        throw Error(QString("There is no room for the model %1").arg(file.path));

    // The first run is several times slower than the others.
    const TfLiteTensor* input = runtime.InterpreterGetInputTensor(interpreter.get(), 0);
    std::memset(runtime.TensorData(input), 0, runtime.TensorByteSize(input));
    // This also sets the last invoke time, which is thus the warm-up's until the first real run.
    Invoke();
}

NeuralNetwork::~NeuralNetwork() = default;

std::span<float> NeuralNetwork::Input(std::size_t size)
{
    return Values(TfLite().InterpreterGetInputTensor(m_handles->interpreter.get(), 0), size);
}

std::span<const float> NeuralNetwork::Output(int index, std::size_t size) const
{
    return Values(TfLite().InterpreterGetOutputTensor(m_handles->interpreter.get(), index), size);
}

void NeuralNetwork::Invoke()
{
    const auto start = std::chrono::steady_clock::now();
    if (TfLite().InterpreterInvoke(m_handles->interpreter.get()) != kTfLiteOk)
        throw Error("A model failed to run");
    // Reached only on success; a failed run leaves the earlier time.
    m_lastInvokeTime = std::chrono::steady_clock::now() - start;
}
