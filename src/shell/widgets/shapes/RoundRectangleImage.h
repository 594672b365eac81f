#pragma once

#include "MeshItem.h"

/// A picture in a rectangle with round corners of one radius, drawn only in part when fillPercent is below 1: a
/// sweep that starts at the upper end of the right edge and turns counter-clockwise.
class RoundRectangleImage : public MeshItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int segements READ segements WRITE setSegements NOTIFY meshChanged)
    Q_PROPERTY(int roundRectangleRadius READ roundRectangleRadius WRITE setRoundRectangleRadius NOTIFY meshChanged)
    Q_PROPERTY(float fillPercent READ fillPercent WRITE setFillPercent NOTIFY meshChanged)

public:
    explicit RoundRectangleImage(QQuickItem* parent = nullptr);

    int segements() const { return m_segements; }
    void setSegements(int segements);
    int roundRectangleRadius() const { return m_radius; }
    void setRoundRectangleRadius(int radius);
    float fillPercent() const { return m_fillPercent; }
    /// Kept within 0..1.
    void setFillPercent(float share);

    Mesh BuildMesh() const override;

signals:
    void meshChanged();

private:
    int m_segements = 10;
    int m_radius = 1;
    float m_fillPercent = 1;
};
