#pragma once

#include "Landmarks.h"
#include "NeuralNetwork.h"

#include <QImage>

#include <cmath>
#include <optional>

inline float Sigmoid(float logit)
{
    return 1 / (1 + std::exp(-logit));
}

/// Finds the most likely person in a whole picture.
class PersonFinder {
public:
    PersonFinder(const ModelFile& model, int threads);

    std::optional<Detection> Find(const QImage& picture);

private:
    NeuralNetwork m_network;
    std::vector<QPointF> m_anchors;
};
