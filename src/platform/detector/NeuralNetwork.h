#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <span>

struct ModelFile {
    QString path;
    QString sha256; ///< The runtime trusts what it is given, so only the pinned file gets there.
};

/// One model, loaded and warmed up. The only class that knows the inference runtime, which it loads on first use.
class NeuralNetwork {
public:
    /// Throws when the runtime or the model is missing or damaged.
    NeuralNetwork(const ModelFile& file, int threads);
    ~NeuralNetwork();
    Q_DISABLE_COPY_MOVE(NeuralNetwork)

    /// The model's own tensors. Both throw unless the tensor has the expected number of values.
    std::span<float> Input(std::size_t size);
    std::span<const float> Output(int index, std::size_t size) const;

    void Invoke();
    /// How long the last Invoke took.
    std::chrono::nanoseconds LastInvokeTime() const { return m_lastInvokeTime; }

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
    std::chrono::nanoseconds m_lastInvokeTime{};
};
